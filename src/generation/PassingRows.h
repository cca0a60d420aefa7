#pragma once

#include "core/LetterPosition.h"
#include "core/WordBlock.h"
#include "core/WordFilter.h"
#include "generation/FilterInputs.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The rows of a query's result that pass the filter inputs of the moment. Drawing uniformly
// among them gives every passing row the same chance as drawing any row and retrying until
// one passes, but costs one draw per listed word however rare the passing words are. The list
// is derived again only when the inputs change, by the core's test on the words where they lie.
class PassingRows {
public:
    // `result` is the query's result, row 1 first; it must outlive this object.
    PassingRows(const words::WordBlock& result, const words::LetterPosition& position);

    // Brings the list up to date with these inputs; true when it had to be derived again.
    bool update(const word_filter::Inputs& inputs);

    bool empty() const { return count() == 0; }
    std::int32_t count() const;
    // The k-th passing row (k from 1 to count()), as a row number of the result.
    std::int32_t row(std::int32_t k) const;

    // The verdict on one word under the inputs of the last update.
    word_filter::Verdict verdict(std::string_view word) const { return m_test(word); }

private:
    const words::WordBlock& m_words;
    words::LetterPosition m_position;
    std::optional<word_filter::Inputs> m_inputs;
    words::filter::WordTest m_test;
    bool m_everyRow = false;  // no constraint: row k is the k-th passing row, no list needed
    std::vector<std::int32_t> m_rows;
};
