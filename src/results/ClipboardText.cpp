#include "results/ClipboardText.h"

#include "results/ResultsModel.h"

#include <algorithm>

namespace clipboard_text {

std::vector<int> columnWidths(const ResultsModel& rows) {
    std::vector<int> widths(static_cast<std::size_t>(rows.columnCount()), 0);
    for (int c = 0; c < rows.columnCount(); ++c) {
        int& widest = widths[static_cast<std::size_t>(c)];
        for (int r = 0; r < rows.count(); ++r) {
            widest = std::max(widest, static_cast<int>(rows.cell(r, c).size()));
        }
    }
    return widths;
}

void appendCell(QString& text, const QString& cell, int width) {
    text += cell;
    if (width > cell.size()) text += QString(width - cell.size(), QLatin1Char(' '));
    text += QLatin1Char('\t');
}

void endLine(QString& text, qsizetype lineStart) {
    // Only this line's own characters are trimmed; the line before ends with CR LF anyway.
    if (text.size() > lineStart) text.chop(1);
    qsizetype end = text.size();
    while (end > lineStart && text[end - 1] == QLatin1Char(' ')) --end;
    text.truncate(end);
    text += QStringLiteral("\r\n");
}

QString build(const ResultsModel& rows) {
    const std::vector<int> widths = columnWidths(rows);
    QString text;
    for (int r = 0; r < rows.count(); ++r) {
        if (!rows.isChecked(r)) continue;
        const qsizetype lineStart = text.size();
        for (int c = 0; c < static_cast<int>(widths.size()); ++c) {
            appendCell(text, rows.cell(r, c), widths[static_cast<std::size_t>(c)]);
        }
        endLine(text, lineStart);
    }
    return text;
}

}  // namespace clipboard_text
