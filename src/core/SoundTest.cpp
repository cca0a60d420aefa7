#include "core/SoundTest.h"

#include "core/Pronunciation.h"
#include "core/Unicode.h"

#include <algorithm>

namespace words::sound {

bool SoundTest::meets(std::string_view pronunciation) const {
    const SoundCriteria& c = m_criteria;
    if (c.minSyllables || c.maxSyllables) {
        const int n = syllables(pronunciation);
        if (n < c.minSyllables || (c.maxSyllables && n > *c.maxSyllables)) return false;
    }
    if (!c.stress.empty()) {
        std::string pattern = stress(pronunciation);
        // A secondary stress is a stress all the same.
        std::ranges::replace(pattern, '2', '1');
        if (pattern != c.stress) return false;
    }
    return c.rhymes.empty() || std::ranges::find(c.rhymes, rhyme(pronunciation)) != c.rhymes.end();
}

bool SoundTest::operator()(std::string_view word, std::string_view pronunciations,
                           std::uint64_t topics) const {
    if (m_criteria.topics && !(topics & m_criteria.topics)) return false;
    const bool bySound = m_criteria.minSyllables || m_criteria.maxSyllables ||
                         !m_criteria.stress.empty() || !m_criteria.rhymes.empty();
    if (!bySound) return true;
    bool met = false;
    for (std::size_t from = 0; !met && from < pronunciations.size();) {
        const std::size_t to = std::min(pronunciations.find(';', from), pronunciations.size());
        met = meets(pronunciations.substr(from, to - from));
        from = to + 1;
    }
    // The word itself is no rhyme of its own.
    return met && (m_criteria.rhymes.empty() ||
                   unicode::lowerWithoutMarks(word) != m_criteria.rhymingWord);
}

}  // namespace words::sound
