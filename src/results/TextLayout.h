#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The five layouts of a saved word list. Every file that holds text ends with CR LF and no
// separator ever follows the last word. Text is UTF-8 without a byte-order mark.
namespace text_layout {

enum class Layout { MultipleLines, Spaces, Commas, CommaSpaces, Custom, Unknown };

inline const QString kMultipleLines = QStringLiteral("Save as multiple lines");
inline const QString kSpaces = QStringLiteral("Save as one line separated by spaces");
inline const QString kCommas = QStringLiteral("Save as one line separated by commas");
inline const QString kCommaSpaces = QStringLiteral("Save as one line separated by comma-spaces");
inline const QString kCustom = QStringLiteral("Save as one line separated by x");

// The layout a caption of the layout box names, compared exactly and case-sensitively.
Layout fromCaption(const QString& caption);

// The text between two words of a one-line layout; `custom` is the separator the user typed.
QString separator(Layout layout, const QString& custom);

// One word and the separator after it.
void appendWord(QString& line, const QString& word, const QString& separator);

// Takes the separator after the last word off again; an empty line has none.
void cutSeparator(QString& line, const QString& separator);

// A line as it goes into the file: its text, then CR LF.
QByteArray encodeLine(const QString& text);

// The whole file for these words. A caption that names no layout gives an empty file.
QByteArray build(Layout layout, const QStringList& words, const QString& custom = {});

}  // namespace text_layout
