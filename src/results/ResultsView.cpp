#include "results/ResultsView.h"

#include "results/ResultsModel.h"

#include <QHeaderView>
#include <QKeyEvent>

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
        // Shift, Ctrl and Alt are not looked at; with no current row nothing happens.
        const QModelIndex current = currentIndex();
        if (m_results && current.isValid()) m_results->removeAt(current.row());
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
