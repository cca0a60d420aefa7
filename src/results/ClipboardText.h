#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class ResultsModel;

// The clipboard text of a list: the ticked rows, one line each, cells padded with spaces to
// their column's widest entry and separated by TABs, CR LF after every line. Unticked rows
// still widen the columns, so what is pasted lines up with the list as a whole.
//
// The walk below is the copy command's own: it runs `yield` before every cell and every row it
// reads, so the window stays live and rows may vanish meanwhile. `yield` returns false when the
// walk should be given up (nullopt then); a row that vanished under the walk ends it with one
// StepFailure.
namespace clipboard_text {

using Yield = std::function<bool()>;

// Greatest length of each column over every row, ticked or not; 0 for a column of empty cells.
std::optional<std::vector<int>> columnWidths(const ResultsModel& rows, const Yield& yield);
std::vector<int> columnWidths(const ResultsModel& rows);

// One cell: its text, the spaces up to the column's width (none when the cell is wider), TAB.
void appendCell(QString& text, const QString& cell, int width);

// Ends the line begun after `lineStart`: drops the TAB after its last cell and the spaces
// that padded that cell (a TAB before an empty last cell stays), then CR LF.
void endLine(QString& text, qsizetype lineStart);

// The whole clipboard text; empty when no row is ticked.
std::optional<QString> build(const ResultsModel& rows, const Yield& yield);
QString build(const ResultsModel& rows);

}  // namespace clipboard_text
