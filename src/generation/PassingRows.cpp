/*
 * Keeps the 1-based row numbers of the result's words that pass the filter. update rebuilds the
 * list only when the relevant inputs differ from the last ones seen, and count and row then answer
 * from it. With no constraint, no list is kept and row numbers map to themselves.
 */
#include "generation/PassingRows.h"

using word_filter::Constraint;
using word_filter::Inputs;
using word_filter::Verdict;

// The test starts on empty inputs and m_inputs starts empty, so the first update always derives
// the list.
PassingRows::PassingRows(const words::WordBlock& result, const words::LetterPosition& position)
    : m_words(result), m_position(position), m_test(position, words::filter::Inputs{}) {}

bool PassingRows::update(const Inputs& inputs) {
    Inputs relevant = inputs.relevant();
    if (m_inputs == relevant) return false;
    m_test = words::filter::WordTest(m_position, relevant.plain());
    m_everyRow = relevant.constraint == Constraint::None;
    m_rows.clear();
    if (!m_everyRow) {
        m_rows.reserve(m_words.size());
        for (std::size_t i = 0; i < m_words.size(); ++i) {
            // A word without the letter to test passes after the run has reported it.
            if (m_test(m_words[i]) != Verdict::Fails) {
                // Stored 1-based: if the words at indices 0 and 2 pass, m_rows is {1, 3} and
                // row(2) gives 3.
                m_rows.push_back(static_cast<std::int32_t>(i + 1));
            }
        }
    }
    m_inputs = std::move(relevant);
    return true;
}

std::int32_t PassingRows::count() const {
    return m_everyRow ? static_cast<std::int32_t>(m_words.size())
                      : static_cast<std::int32_t>(m_rows.size());
}

// k is not checked; it must lie in 1..count().
std::int32_t PassingRows::row(std::int32_t k) const {
    return m_everyRow ? k : m_rows[static_cast<std::size_t>(k - 1)];
}
