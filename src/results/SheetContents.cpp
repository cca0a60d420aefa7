#include "results/SheetContents.h"

#include <algorithm>

namespace {
// Characters as the user sees them: a pair of surrogates is one.
qsizetype characterCount(const QString& text) {
    qsizetype count = 0;
    for (const QChar ch : text) {
        if (!ch.isLowSurrogate()) ++count;
    }
    return count;
}
}  // namespace

void SheetContents::setCell(int row, int column, const QString& text) {
    if (row < 1 || column < 1) return;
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

void SheetContents::autoFitColumns() {
    std::vector<qsizetype> longest(static_cast<std::size_t>(m_columnCount), -1);
    for (const std::vector<QString>& cells : m_rows) {
        for (std::size_t c = 0; c < cells.size(); ++c) {
            if (cells[c].isEmpty()) continue;
            longest[c] = std::max(longest[c], characterCount(cells[c]));
        }
    }
    m_widths.assign(longest.size(), 0);
    for (std::size_t c = 0; c < longest.size(); ++c) {
        if (longest[c] >= 0) m_widths[c] = static_cast<double>(longest[c]) + 1;
    }
}

double SheetContents::columnWidth(int column) const {
    if (column < 1 || static_cast<std::size_t>(column) > m_widths.size()) return 0;
    return m_widths[static_cast<std::size_t>(column - 1)];
}
