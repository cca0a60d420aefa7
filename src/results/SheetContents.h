#pragma once

#include <QString>

#include <vector>

// One worksheet's text cells held in memory, rows and columns counted from 1. Every cell
// holds text; nothing is ever read as a formula or a number.
class SheetContents {
public:
    void setCell(int row, int column, const QString& text);
    // "" for a cell never written.
    QString cell(int row, int column) const;

    // The highest row and column written (0 when none).
    int rowCount() const { return static_cast<int>(m_rows.size()); }
    int columnCount() const { return m_columnCount; }

    // Row r's cells, for writers that walk the sheet in order.
    const std::vector<QString>& row(int row) const {
        return m_rows[static_cast<std::size_t>(row - 1)];
    }

private:
    std::vector<std::vector<QString>> m_rows;
    int m_columnCount = 0;
};
