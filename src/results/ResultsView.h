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

private:
    ResultsModel* m_results = nullptr;
};
