#include "results/ResultsView.h"

#include "results/ResultsModel.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>

#include <algorithm>
#include <vector>

ResultsView::ResultsView(QWidget* parent) : QTreeView(parent) {
    setRootIsDecorated(false);
    setItemsExpandable(false);
    // Uniform heights let the view lay out 99,999 rows without measuring each one.
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
}

void ResultsView::setResults(ResultsModel* model) {
    m_results = model;
    setModel(model);
}

void ResultsView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Delete) {
        // Shift, Ctrl and Alt are not looked at.
        deleteSelectedRow();
        event->accept();
        return;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Space && modifiers == Qt::NoModifier) {
        toggleSelectedTicks();
        event->accept();
        return;
    }
    QTreeView::keyPressEvent(event);
}

void ResultsView::deleteSelectedRow() {
    QItemSelectionModel* selection = selectionModel();
    if (!m_results || !selection) return;
    // Only a highlighted row goes: the focus outline alone marks no row the user picked. Of
    // several highlighted rows the one with the focus goes, else the first.
    int row = -1;
    const QModelIndex current = currentIndex();
    if (current.isValid() && selection->isRowSelected(current.row())) {
        row = current.row();
    } else {
        for (const QItemSelectionRange& range : selection->selection()) {
            if (row < 0 || range.top() < row) row = range.top();
        }
    }
    if (row < 0) return;
    m_results->removeAt(row);
    if (m_results->count() == 0) return;
    // The row that takes its place shows highlighted, so the next press removes a row the user
    // can see.
    const QModelIndex next = m_results->index(std::min(row, m_results->count() - 1), 0);
    selection->setCurrentIndex(next, QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void ResultsView::toggleSelectedTicks() {
    if (!m_results || !selectionModel()) return;
    // Selection ranges may overlap; marking rows first flips each one once.
    std::vector<char> marked(static_cast<std::size_t>(m_results->count()), 0);
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            marked[static_cast<std::size_t>(row)] = 1;
        }
    }
    std::vector<int> rows;
    for (std::size_t row = 0; row < marked.size(); ++row) {
        if (marked[row]) rows.push_back(static_cast<int>(row));
    }
    if (rows.empty() && currentIndex().isValid()) rows.push_back(currentIndex().row());
    m_results->toggleChecked(rows);
}
