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
    std::string stress;               // one 0, 1 or 2 a syllable, as stressFits() reads it
    std::vector<std::string> rhymes;  // rhyme() of the word to rhyme with; empty: any
    std::string rhymingWord;          // that word, lowerWithoutMarks(): it rhymes with no word
    std::uint64_t topics = 0;         // 0: any
};

class SoundTest {
public:
    explicit SoundTest(SoundCriteria criteria);
    // `pronunciations` ';'-separated text (core/Pronunciation.h).
    bool operator()(std::string_view word, std::string_view pronunciations,
                    std::uint64_t topics) const;
    // The same verdict on the pronunciations as stored (core/PhoneCode.h), unpacked by no one.
    bool packed(std::string_view word, std::string_view pronunciations, std::uint64_t topics) const;

private:
    bool meets(std::string_view pronunciation) const;
    bool meetsPacked(std::string_view pronunciation) const;
    bool notTheWordItself(std::string_view word) const;

    SoundCriteria m_criteria;
    bool m_bySound = false;
    bool m_exactStress = false;  // the pattern holds a 2
    // The rhymes as stored bytes, vowels unstressed; one holding a phone the bytes cannot
    // stand for is left out, as no stored pronunciation could rhyme with it.
    std::vector<std::string> m_packedRhymes;
};

}  // namespace words::sound
