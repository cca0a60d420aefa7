#pragma once

#include "core/TextLayout.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

// The window's side of the five layouts of a saved word list (core/TextLayout.h, their one
// implementation): captions and words as QStrings, the file as a QByteArray.
namespace export_layout {

using Layout = words::layout::Layout;
using LineEnd = words::layout::LineEnd;

inline const QString kMultipleLines = QString::fromUtf8(words::layout::kMultipleLines);
inline const QString kSpaces = QString::fromUtf8(words::layout::kSpaces);
inline const QString kCommas = QString::fromUtf8(words::layout::kCommas);
inline const QString kCommaSpaces = QString::fromUtf8(words::layout::kCommaSpaces);
inline const QString kCustom = QString::fromUtf8(words::layout::kCustom);

// The layout a caption of the layout box names, compared exactly and case-sensitively.
Layout fromCaption(const QString& caption);

// The bytes between two words of a one-line layout; `custom` is the separator the user typed.
QByteArray separator(Layout layout, const QString& custom);

// One word of a one-line layout and the separator after it.
template <typename Bytes>
void appendWord(Bytes& line, QByteArrayView word, QByteArrayView separator) {
    words::layout::appendWord(line, word, separator);
}

// Takes the separator after the last word off again; an empty line has none.
template <typename Bytes>
void cutSeparator(Bytes& line, QByteArrayView separator) {
    words::layout::cutSeparator(line, static_cast<std::size_t>(separator.size()));
}

inline QByteArrayView lineEnd(LineEnd end) {
    const std::string_view text = words::layout::lineEnd(end);
    return QByteArrayView(text.data(), static_cast<qsizetype>(text.size()));
}

// A line as it goes into the file: its text, then the line end.
template <typename Bytes>
void appendLine(Bytes& file, QByteArrayView text, LineEnd end = LineEnd::CrLf) {
    words::layout::appendLine(file, text, end);
}

// The whole file for these words. A caption that names no layout gives an empty file.
QByteArray build(Layout layout, const QStringList& words, const QString& custom = {},
                 LineEnd end = LineEnd::CrLf);

}  // namespace export_layout
