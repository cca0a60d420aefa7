#pragma once

#include <QTreeView>

class ResultsModel;

// The results list in report view: a header, one line per row, a tick box in front of each.
class ResultsView : public QTreeView {
    Q_OBJECT

public:
    explicit ResultsView(QWidget* parent = nullptr);
    void setResults(ResultsModel* model);
    ResultsModel* results() const { return m_results; }

    // Space flips the tick of every selected row (of the current row when none is selected).
    void toggleSelectedTicks();

    // Removes the highlighted row (one per call, also when several are), if there is one, and
    // highlights the row that takes its place.
    void deleteSelectedRow();

protected:
    // Delete, with any modifiers, removes one highlighted row.
    void keyPressEvent(QKeyEvent* event) override;

private:
    ResultsModel* m_results = nullptr;
};
