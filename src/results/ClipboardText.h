#pragma once

#include <QString>

#include <vector>

class ResultsModel;

// The clipboard text of a list: the ticked rows, one line each, cells padded with spaces to
// their column's widest entry and separated by TABs, CR LF after every line. Unticked rows
// still widen the columns, so what is pasted lines up with the list as a whole.
namespace clipboard_text {

// Greatest length of each column over every row, ticked or not; 0 for a column of empty cells.
std::vector<int> columnWidths(const ResultsModel& rows);

// One cell: its text, the spaces up to the column's width (none when the cell is wider), TAB.
void appendCell(QString& text, const QString& cell, int width);

// Ends the line begun after `lineStart`: drops the TAB after its last cell and the spaces
// that padded that cell (a TAB before an empty last cell stays), then CR LF.
void endLine(QString& text, qsizetype lineStart);

// The whole clipboard text; empty when no row is ticked.
QString build(const ResultsModel& rows);

}  // namespace clipboard_text
