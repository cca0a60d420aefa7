/*
 * Turns layout-box captions into layouts and strings the header's append, cut and line-end pieces
 * into a whole file.
 */
#include "results/TextLayout.h"

namespace text_layout {

Layout fromCaption(const QString& caption) {
    if (caption == kMultipleLines) return Layout::MultipleLines;
    if (caption == kSpaces) return Layout::Spaces;
    if (caption == kCommas) return Layout::Commas;
    if (caption == kCommaSpaces) return Layout::CommaSpaces;
    if (caption == kCustom) return Layout::Custom;
    return Layout::Unknown;
}

QByteArray separator(Layout layout, const QString& custom) {
    switch (layout) {
        case Layout::Spaces:
            return QByteArrayLiteral(" ");
        case Layout::Commas:
            return QByteArrayLiteral(",");
        case Layout::CommaSpaces:
            return QByteArrayLiteral(", ");
        case Layout::Custom:
            return custom.toUtf8();
        case Layout::MultipleLines:
        case Layout::Unknown:
            break;
    }
    // Multiple lines and an unknown layout have no separator.
    return {};
}

QByteArray build(Layout layout, const QStringList& words, const QString& custom, LineEnd end) {
    QByteArray file;
    // No layout named: an empty file, not even a line end.
    if (layout == Layout::Unknown) return file;
    if (layout == Layout::MultipleLines) {
        // One line per word; no words give an empty file.
        for (const QString& word : words) appendLine(file, word.toUtf8(), end);
        return file;
    }
    const QByteArray between = separator(layout, custom);
    QByteArray line;
    for (const QString& word : words) appendWord(line, word.toUtf8(), between);
    // E.g. Commas with "a", "b": "a,b," becomes "a,b", then gets its line end; with no words the
    // file is a bare line end.
    cutSeparator(line, between);
    appendLine(file, line, end);
    return file;
}

}  // namespace text_layout
