#pragma once

#include "core/LetterPosition.h"
#include "core/Unicode.h"

#include <string>
#include <string_view>

// The letter constraint of the window's "Options" group and the test of one word against it,
// on UTF-8 text. A character is a code point, as the length of a word counts them.
namespace words::filter {

enum class Constraint {
    None,            // "Do not use options": every word passes
    FirstCharacter,  // the word starts with the first-character field
    LastCharacter,   // the word ends with the last-character field
    NthLetter,       // the letter at the run's position is a vowel, a consonant or one letter
    Unselected,      // no option selected: no word passes
};

// The option buttons are consulted in this fixed order and the first selected one wins.
Constraint selected(bool doNotUseOptions, bool startsWith, bool endsWith, bool nthLetter);

// A vowel is a character whose lower case is a plain a, e, i, o or u; accented letters are not.
inline bool isPlainVowel(char32_t lowered) {
    return lowered == U'a' || lowered == U'e' || lowered == U'i' || lowered == U'o' ||
           lowered == U'u';
}

inline constexpr std::string_view kVowel = "[vowel]";
inline constexpr std::string_view kConsonant = "[consonant]";

// What the test compares against, as the window's fields hold it.
struct Inputs {
    Constraint constraint = Constraint::None;
    std::string firstCharacter;  // read when the constraint is FirstCharacter
    std::string lastCharacter;   // read when the constraint is LastCharacter
    std::string letterClass;     // "[vowel]", "[consonant]" or a letter; read for NthLetter
};

enum class Verdict {
    Fails,
    Passes,
    // The Nth-letter test found no letter to look at (an empty word, or a position below 1).
    // The run reports that and lets the word pass.
    NoLetter,
};

// The test of one word, with the texts it compares against lower-cased once, so testing a
// whole word list stays cheap. Words are well-formed UTF-8.
class WordTest {
public:
    WordTest(const LetterPosition& position, const Inputs& inputs);
    // A first or last character in plain ASCII, what nearly every word of a list has, is
    // compared here without a call: a whole list goes through this once per run.
    Verdict operator()(std::string_view word) const {
        if (m_constraint == Constraint::FirstCharacter && !word.empty() &&
            static_cast<unsigned char>(word.front()) < 0x80)
            return equalsAscii(word.front());
        if (m_constraint == Constraint::LastCharacter && !word.empty() &&
            static_cast<unsigned char>(word.back()) < 0x80)
            return equalsAscii(word.back());
        // So is the last letter of the Nth-letter test: "last letter v" is the rarest filter,
        // where finding the passing words is nearly all of a run's work.
        if (m_constraint == Constraint::NthLetter && m_position.isLast() && !word.empty() &&
            static_cast<unsigned char>(word.back()) < 0x80)
            return asciiLetter(word.back());
        // And the Nth letter of a word that starts with N ASCII characters.
        if (m_constraint == Constraint::NthLetter && m_nth != 0 && word.size() >= m_nth &&
            isAscii(word.substr(0, m_nth)))
            return asciiLetter(word[m_nth - 1]);
        return test(word);
    }

private:
    enum class Kind { Vowel, Consonant, Letter };

    Verdict test(std::string_view word) const;
    Verdict equalsTarget(std::string_view character) const;
    Verdict equalsAscii(char c) const {
        const bool equal =
            m_target.size() == 1 && static_cast<unsigned char>(m_target.front()) ==
                                        unicode::toLower(static_cast<unsigned char>(c));
        return equal ? Verdict::Passes : Verdict::Fails;
    }

    static bool isAscii(std::string_view text) {
        for (const char c : text)
            if (static_cast<unsigned char>(c) >= 0x80) return false;
        return true;
    }
    Verdict asciiLetter(char c) const {
        if (m_kind == Kind::Letter) return equalsAscii(c);
        const bool vowel = isPlainVowel(unicode::toLower(static_cast<unsigned char>(c)));
        return vowel == (m_kind == Kind::Vowel) ? Verdict::Passes : Verdict::Fails;
    }

    LetterPosition m_position;
    Constraint m_constraint;
    Kind m_kind = Kind::Letter;
    std::string m_target;   // the lower-cased text a character must equal
    std::size_t m_nth = 0;  // a numbered position of a few letters; 0: none
};

}  // namespace words::filter
