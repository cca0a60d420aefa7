/*
 * Stores cells as a jagged vector of rows, each only as long as its highest written column.
 * setCell grows the storage on demand, and cell reads anything past it as "".
 */
#include "results/SheetContents.h"

#include <algorithm>

void SheetContents::setCell(int row, int column, const QString& text) {
    // Row or column 0 or below writes nothing.
    if (row < 1 || column < 1) return;
    // setCell(3, 5, ...) on an empty sheet makes 3 rows, leaves rows 1 and 2 empty, gives row 3
    // five cells and sets columnCount to 5.
    if (static_cast<std::size_t>(row) > m_rows.size()) m_rows.resize(static_cast<std::size_t>(row));
    std::vector<QString>& cells = m_rows[static_cast<std::size_t>(row - 1)];
    if (static_cast<std::size_t>(column) > cells.size()) {
        cells.resize(static_cast<std::size_t>(column));
    }
    cells[static_cast<std::size_t>(column - 1)] = text;
    m_columnCount = std::max(m_columnCount, column);
}

QString SheetContents::cell(int row, int column) const {
    if (row < 1 || column < 1 || static_cast<std::size_t>(row) > m_rows.size()) return {};
    const std::vector<QString>& cells = m_rows[static_cast<std::size_t>(row - 1)];
    return static_cast<std::size_t>(column) <= cells.size()
               ? cells[static_cast<std::size_t>(column - 1)]
               : QString();
}
