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

QString separator(Layout layout, const QString& custom) {
    switch (layout) {
        case Layout::Spaces:
            return QStringLiteral(" ");
        case Layout::Commas:
            return QStringLiteral(",");
        case Layout::CommaSpaces:
            return QStringLiteral(", ");
        case Layout::Custom:
            return custom;
        case Layout::MultipleLines:
        case Layout::Unknown:
            break;
    }
    return {};
}

void appendWord(QString& line, const QString& word, const QString& separator) {
    line += word;
    line += separator;
}

void cutSeparator(QString& line, const QString& separator) {
    if (!line.isEmpty()) line.chop(separator.size());
}

QByteArray encodeLine(const QString& text) {
    QByteArray bytes = text.toUtf8();
    bytes.append("\r\n", 2);
    return bytes;
}

QByteArray build(Layout layout, const QStringList& words, const QString& custom) {
    if (layout == Layout::Unknown) return {};
    if (layout == Layout::MultipleLines) {
        QByteArray file;
        for (const QString& word : words) file += encodeLine(word);
        return file;
    }
    const QString between = separator(layout, custom);
    QString line;
    for (const QString& word : words) appendWord(line, word, between);
    cutSeparator(line, between);
    return encodeLine(line);
}

}  // namespace text_layout
