#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The test of a word's sound and topics against what a run asks for. A word passes when one of
// its pronunciations meets every sound criterion at once ("lead" said /lɛd/ rhymes with "bed",
// said /lid/ with "seed"), and one of its topics is asked for.
namespace words::sound {

struct SoundCriteria {
    int minSyllables = 0;             // 0: any
    std::optional<int> maxSyllables;  // none: no limit
    std::string stress;               // one 0 or 1 a syllable, 1 stressed (primary or secondary)
    std::vector<std::string> rhymes;  // rhyme() of the word to rhyme with; empty: any
    std::string rhymingWord;          // that word, lowerWithoutMarks(): it rhymes with no word
    std::uint64_t topics = 0;         // 0: any
};

class SoundTest {
public:
    explicit SoundTest(SoundCriteria criteria) : m_criteria(std::move(criteria)) {}
    // `pronunciations` ';'-separated, as table word_sound holds them.
    bool operator()(std::string_view word, std::string_view pronunciations,
                    std::uint64_t topics) const;

private:
    bool meets(std::string_view pronunciation) const;

    SoundCriteria m_criteria;
};

}  // namespace words::sound
