#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

// The five layouts of a saved word list. Every file that holds text ends with a line end and no
// separator ever follows the last word. Text is UTF-8 without a byte-order mark.
//
// These pieces are the only implementation of the layouts: the window's save command runs them
// step by step, the command-line program streams through them, build() strings them together.
namespace text_layout {

enum class Layout { MultipleLines, Spaces, Commas, CommaSpaces, Custom, Unknown };

// The window always ends lines with CR LF; the command-line program writes LF unless asked.
enum class LineEnd { CrLf, Lf };

inline const QString kMultipleLines = QStringLiteral("Save as multiple lines");
inline const QString kSpaces = QStringLiteral("Save as one line separated by spaces");
inline const QString kCommas = QStringLiteral("Save as one line separated by commas");
inline const QString kCommaSpaces = QStringLiteral("Save as one line separated by comma-spaces");
inline const QString kCustom = QStringLiteral("Save as one line separated by x");

// The layout a caption of the layout box names, compared exactly and case-sensitively.
Layout fromCaption(const QString& caption);

// The bytes between two words of a one-line layout; `custom` is the separator the user typed.
QByteArray separator(Layout layout, const QString& custom);

// The pieces below work on any byte buffer with append(QByteArrayView), isEmpty() and chop():
// the window fills a QByteArray, the command-line program a block it hands on when full.

// One word of a one-line layout and the separator after it.
template <typename Bytes>
void appendWord(Bytes& line, QByteArrayView word, QByteArrayView separator) {
    line.append(word);
    line.append(separator);
}

// Takes the separator after the last word off again; an empty line has none.
template <typename Bytes>
void cutSeparator(Bytes& line, QByteArrayView separator) {
    if (!line.isEmpty()) line.chop(separator.size());
}

inline QByteArrayView lineEnd(LineEnd end) {
    return end == LineEnd::CrLf ? QByteArrayView("\r\n") : QByteArrayView("\n");
}

// A line as it goes into the file: its text, then the line end.
template <typename Bytes>
void appendLine(Bytes& file, QByteArrayView text, LineEnd end = LineEnd::CrLf) {
    file.append(text);
    file.append(lineEnd(end));
}

// The whole file for these words. A caption that names no layout gives an empty file.
QByteArray build(Layout layout, const QStringList& words, const QString& custom = {},
                 LineEnd end = LineEnd::CrLf);

}  // namespace text_layout
