#pragma once

#include "generation/LetterPosition.h"
#include "generation/WordFilter.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The rows of a query's result that pass the filter inputs of the moment. Drawing uniformly
// among them gives every passing row the same chance as drawing any row and retrying until
// one passes, but costs one draw per listed word however rare the passing words are. The list
// is derived again only when the inputs change.
class PassingRows {
public:
    // `words` is the query's result, row 1 first; it must outlive this object.
    PassingRows(std::span<const QString> words, const LetterPosition& position);

    // Brings the list up to date with these inputs; true when it had to be derived again.
    bool update(const word_filter::Inputs& inputs);

    bool empty() const { return count() == 0; }
    std::int32_t count() const;
    // The k-th passing row (k from 1 to count()), as a row number of the result.
    std::int32_t row(std::int32_t k) const;

    // The verdict on one word under the inputs of the last update.
    word_filter::Verdict verdict(const QString& word) const { return m_test(word); }

private:
    std::span<const QString> m_words;
    LetterPosition m_position;
    std::optional<word_filter::Inputs> m_inputs;
    word_filter::WordTest m_test;
    bool m_everyRow = false;  // no constraint: row k is the k-th passing row, no list needed
    std::vector<std::int32_t> m_rows;
};
