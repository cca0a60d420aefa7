#include "core/SoundTest.h"

#include "core/PhoneCode.h"
#include "core/Pronunciation.h"
#include "core/Unicode.h"

#include <algorithm>

namespace words::sound {

SoundTest::SoundTest(SoundCriteria criteria) : m_criteria(std::move(criteria)) {
    const SoundCriteria& c = m_criteria;
    m_bySound = c.minSyllables || c.maxSyllables || !c.stress.empty() || !c.rhymes.empty();
    m_exactStress = c.stress.find('2') != std::string::npos;
    for (const std::string& rhyme : c.rhymes) {
        // A rhyme is phones joined by single blanks, vowels without stress: each phone one
        // byte exactly when packing keeps them all.
        std::string key = packPhones(rhyme);
        const auto phones = rhyme.empty() ? 0 : std::ranges::count(rhyme, ' ') + 1;
        if (static_cast<std::size_t>(phones) == key.size()) m_packedRhymes.push_back(key);
    }
}

bool SoundTest::meets(std::string_view pronunciation) const {
    const SoundCriteria& c = m_criteria;
    if (c.minSyllables || c.maxSyllables) {
        const int n = syllables(pronunciation);
        if (n < c.minSyllables || (c.maxSyllables && n > *c.maxSyllables)) return false;
    }
    if (!c.stress.empty() && !stressFits(c.stress, stress(pronunciation))) return false;
    return c.rhymes.empty() || std::ranges::find(c.rhymes, rhyme(pronunciation)) != c.rhymes.end();
}

// As meets() on the unpacked text: a byte that stands for nothing is not there, as unpacking
// would leave it out.
bool SoundTest::meetsPacked(std::string_view pronunciation) const {
    const SoundCriteria& c = m_criteria;
    // A rhyme is how the word ends: read from its end, nearly every word fails at its last
    // phone, before the walk from the front that finds where its rhyme starts.
    if (!c.rhymes.empty() && std::ranges::none_of(m_packedRhymes, [&](const std::string& key) {
            std::size_t k = key.size();
            for (std::size_t i = pronunciation.size(); i-- > 0 && k > 0;) {
                const Code kind = kindOf(pronunciation[i]);
                if (kind == Code::Nothing || kind == Code::Break) continue;
                if (key[--k] != bareCode(pronunciation[i])) return false;
            }
            return k == 0;
        }))
        return false;
    int vowels = 0;
    std::size_t lastVowel = std::string_view::npos;
    std::size_t lastStressed = std::string_view::npos;
    for (std::size_t i = 0; i < pronunciation.size(); ++i) {
        const Code kind = kindOf(pronunciation[i]);
        if (kind != Code::Unstressed && kind != Code::Stressed && kind != Code::Secondary) continue;
        const char digit = kind == Code::Stressed ? '1' : kind == Code::Secondary ? '2' : '0';
        if (!c.stress.empty() && (static_cast<std::size_t>(vowels) >= c.stress.size() ||
                                  !stressDigitFits(c.stress[vowels], digit, m_exactStress)))
            return false;
        ++vowels;
        lastVowel = i;
        if (kind != Code::Unstressed) lastStressed = i;
    }
    if (static_cast<std::size_t>(vowels) < c.stress.size()) return false;
    if (vowels < c.minSyllables || (c.maxSyllables && vowels > *c.maxSyllables)) return false;
    if (c.rhymes.empty()) return true;
    const std::size_t start = lastStressed != std::string_view::npos ? lastStressed
                              : lastVowel != std::string_view::npos  ? lastVowel
                                                                     : 0;
    return std::ranges::any_of(m_packedRhymes, [&](const std::string& key) {
        std::size_t k = 0;
        for (std::size_t i = start; i < pronunciation.size(); ++i) {
            const Code kind = kindOf(pronunciation[i]);
            if (kind == Code::Nothing || kind == Code::Break) continue;
            if (k == key.size() || key[k] != bareCode(pronunciation[i])) return false;
            ++k;
        }
        return k == key.size();
    });
}

bool SoundTest::notTheWordItself(std::string_view word) const {
    return m_criteria.rhymes.empty() || unicode::lowerWithoutMarks(word) != m_criteria.rhymingWord;
}

bool SoundTest::operator()(std::string_view word, std::string_view pronunciations,
                           std::uint64_t topics) const {
    if (m_criteria.topics && !(topics & m_criteria.topics)) return false;
    if (!m_bySound) return true;
    bool met = false;
    for (std::size_t from = 0; !met && from < pronunciations.size();) {
        const std::size_t to = std::min(pronunciations.find(';', from), pronunciations.size());
        met = meets(pronunciations.substr(from, to - from));
        from = to + 1;
    }
    // The word itself is no rhyme of its own.
    return met && notTheWordItself(word);
}

bool SoundTest::packed(std::string_view word, std::string_view pronunciations,
                       std::uint64_t topics) const {
    if (m_criteria.topics && !(topics & m_criteria.topics)) return false;
    if (!m_bySound) return true;
    bool met = false;
    for (std::size_t from = 0; !met && from <= pronunciations.size();) {
        const std::size_t to = std::min(pronunciations.find(';', from), pronunciations.size());
        const std::string_view one = pronunciations.substr(from, to - from);
        // The text has no last pronunciation where nothing follows the last ';' that unpacks
        // to a phone, and none at all when nothing does.
        const bool last = to == pronunciations.size();
        if (!last || std::ranges::any_of(one, [](char b) { return kindOf(b) != Code::Nothing; }))
            met = meetsPacked(one);
        from = to + 1;
    }
    return met && notTheWordItself(word);
}

}  // namespace words::sound
