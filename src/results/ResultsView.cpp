#include "results/ResultsView.h"

#include "results/ResultsModel.h"

#include <QHeaderView>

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
