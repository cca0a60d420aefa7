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

protected:
    // Delete, with any modifiers, removes the current row and only that one.
    void keyPressEvent(QKeyEvent* event) override;

private:
    ResultsModel* m_results = nullptr;
};
