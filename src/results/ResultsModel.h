#pragma once

#include "core/WordBlock.h"
#include "generation/CoreText.h"
#include "results/WordDetails.h"

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// The rows of the results list: a word and a tick each, in the order they were added. Only the
// user ticks a row (through the view); the program appends, removes and clears. The words stay
// the UTF-8 a run drew them as, one block for all, and become Qt text only when a row is asked
// for: a string per row would cost an allocation and a header for a few bytes of text.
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
    // "noun: a round fruit ..." a line per part of speech, after a heading where the word has an
    // American form or a known sound; "" when nothing is known.
    QString meaning(int row) const;

    // Column titles; the results list has one, but exports work on any number.
    void setColumns(const QStringList& titles);
    QStringList columns() const { return m_columns; }

    int count() const { return static_cast<int>(m_rows.size()); }
    // Cell c (0 = the row's text) of row r (0-based); "" past the row's cells.
    QString cell(int row, int column) const;
    QString text(int row) const { return m_shown(word(row)); }
    // The row's text as a run drew it.
    std::string_view word(int row) const {
        return m_words[m_rows[static_cast<std::size_t>(row)].word];
    }
    bool isChecked(int row) const { return m_rows[static_cast<std::size_t>(row)].checked; }
    void setChecked(int row, bool checked);
    // Flips the tick of each given row (ascending, no repeats) with one change notice for all,
    // so ticking a whole selection of 99,999 rows stays instant.
    void toggleChecked(const std::vector<int>& rows);

    // Appends the rows a run drew, as it drew them, unticked and in one block: one view update
    // for many rows.
    void appendWords(const words::WordBlock& words);
    // A row with several cells, for lists of more than one column.
    void appendRow(const QStringList& cells);
    void removeAt(int row);
    void clear();

private:
    // The word just appended to m_words; 32 bits hold it, as the list counts its rows in int.
    std::uint32_t lastWord() const { return static_cast<std::uint32_t>(m_words.size() - 1); }

    struct Row {
        std::uint32_t word;      // in m_words
        std::int32_t more = -1;  // in m_moreCells: the cells after the first; -1 none
        bool checked = false;
    };
    QStringList m_columns;
    words::WordBlock m_words;  // every row's text, kept until the list is cleared
    std::vector<QStringList> m_moreCells;
    std::vector<Row> m_rows;
    mutable FromCore m_shown;
    WordInfoReader m_wordInfo;
};
