#pragma once

#include "results/WordDetails.h"

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>

#include <vector>

// The rows of the results list: a word and a tick each, in the order they were added. Only the
// user ticks a row (through the view); the program appends, removes and clears.
class ResultsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit ResultsModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Where a row's word is looked up for its tooltip and accessible description: its parts of
    // speech and definitions. A file without word information gives rows without either.
    void setWordInfoFile(const QString& path);
    // "noun: a round fruit ..." a line per part of speech; "" when nothing is known.
    QString meaning(int row) const;

    // Column titles; the results list has one, but exports work on any number.
    void setColumns(const QStringList& titles);
    QStringList columns() const { return m_columns; }

    int count() const { return static_cast<int>(m_rows.size()); }
    // Cell c (0 = the row's text) of row r (0-based); "" past the row's cells.
    QString cell(int row, int column) const;
    const QString& text(int row) const { return m_rows[static_cast<std::size_t>(row)].cells[0]; }
    bool isChecked(int row) const { return m_rows[static_cast<std::size_t>(row)].checked; }
    void setChecked(int row, bool checked);
    // Flips the tick of each given row (ascending, no repeats) with one change notice for all,
    // so ticking a whole selection of 99,999 rows stays instant.
    void toggleChecked(const std::vector<int>& rows);

    // Appends unticked rows in one block: one view update for many rows.
    void append(const QStringList& texts);
    // A row with several cells, for lists of more than one column.
    void appendRow(const QStringList& cells);
    void removeAt(int row);
    void clear();

private:
    struct Row {
        QStringList cells;
        bool checked = false;
    };
    QStringList m_columns;
    std::vector<Row> m_rows;
    WordInfoReader m_wordInfo;
};
