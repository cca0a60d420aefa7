#include "results/ClipboardText.h"

#include "generation/StepFailure.h"
#include "results/ResultsModel.h"

#include <algorithm>

namespace clipboard_text {

namespace {

// The walk read the row count when it started; a row removed since then is out of reach.
void checkRowExists(const ResultsModel& rows, int row) {
    if (row >= rows.count()) throw StepFailure(QStringLiteral("Index out of bounds"));
}

bool keepGoing() {
    return true;
}

}  // namespace

std::optional<std::vector<int>> columnWidths(const ResultsModel& rows, const Yield& yield) {
    std::vector<int> widths;
    const int columns = rows.columnCount();
    for (int c = 0; c < columns; ++c) {
        int widest = 0;
        const int count = rows.count();
        for (int r = 0; r < count; ++r) {
            if (!yield()) return std::nullopt;
            checkRowExists(rows, r);
            widest = std::max(widest, static_cast<int>(rows.cell(r, c).size()));
        }
        widths.push_back(widest);
    }
    return widths;
}

std::vector<int> columnWidths(const ResultsModel& rows) {
    return *columnWidths(rows, keepGoing);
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

std::optional<QString> build(const ResultsModel& rows, const Yield& yield) {
    const std::optional<std::vector<int>> widths = columnWidths(rows, yield);
    if (!widths) return std::nullopt;
    QString text;
    const int count = rows.count();
    for (int r = 0; r < count; ++r) {
        if (!yield()) return std::nullopt;
        checkRowExists(rows, r);
        if (!rows.isChecked(r)) continue;
        const qsizetype lineStart = text.size();
        const int cells = rows.columnCount();
        for (int c = 0; c < cells; ++c) {
            if (!yield()) return std::nullopt;
            checkRowExists(rows, r);
            // A column added since the widths were taken has no width yet: no padding.
            const int width =
                c < static_cast<int>(widths->size()) ? (*widths)[static_cast<std::size_t>(c)] : 0;
            appendCell(text, rows.cell(r, c), width);
        }
        endLine(text, lineStart);
    }
    return text;
}

QString build(const ResultsModel& rows) {
    return *build(rows, keepGoing);
}

}  // namespace clipboard_text
