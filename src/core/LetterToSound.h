#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace words::sound {

// A guess at how a word the dictionary lacks is said, letter by letter: each letter has a
// decision tree that asks about the letters around it and ends in the phones the letter stands
// for (often none). The word is seen padded with "#" on each side, and "0" beyond.
//
// The trees come as compact text, small enough to keep in a database table and quick to read:
//
//   # any line starting with "#" is a comment
//   a ?er ?ce ?ft ?bh =aa1 = ?fn = ...
//   ...
//   end
//
// One line per letter: the letter, then its tree in pre-order, one space before each token.
// "?" + feature + value asks whether the letter at the feature's place is value; the next token
// begins the subtree for yes, and the subtree for no follows it. Features are one character, by
// place: "a" "b" "c" three, two and one letters before, "d" the letter itself, "e" "f" "g" one,
// two and three after. A value is a letter a-z, "#" or "0". "=" + phones is an answer, phones
// joined by "-" ("=k-s", "=y-uw1"), nothing for no phone ("="); vowels carry their stress
// digit. An answer without a vowel may name the likeliest answer of that place that has one,
// and how likely it is next to the answer chosen, in thousandths from 1 to 1000:
// "=/uw1/1000" (no phone, or as likely /u/), "=r/er1/44". The closing "end" line tells a
// complete text from one cut short between two lines.
//
// Each letter's tree answers on its own, so two letters can each leave a vowel to the other:
// the trees alone say "croon" /krn/. Every word has a syllable, so a guess without a vowel takes
// the vowel where the trees found it likeliest; where no tree offers one, the most sonorous
// consonant carries the syllable ("nth" /ˈʌnθ/, "pwn" /ˈpun/).
class LetterToSound {
public:
    // Nothing when the text is malformed, cut short, or names a letter twice. A letter may be
    // missing; words with it get no guess.
    static std::optional<LetterToSound> fromCompact(std::string_view text);

    // The stored form of the guess for a word of lower-case letters a-z, with at least one
    // vowel; empty for any other text, or when the trees give no phone at all.
    std::string pronounce(std::string_view lowerWord) const;

private:
    struct Node {
        bool question = false;
        int offset = 0;                   // question: the place asked about, from the letter itself
        char value = 0;                   // question: the answer that leads to the yes subtree
        std::size_t no = 0;               // question: where the no subtree begins (yes is next)
        std::vector<std::string> phones;  // answer
        // answer without a vowel: the likeliest one with a vowel, in thousandths of its odds
        std::vector<std::string> vowelPhones;
        int vowelOdds = 0;
    };
    using Tree = std::vector<Node>;

    static std::optional<Tree> parseTree(std::string_view tokens);

    std::array<Tree, 26> m_trees;
};

}  // namespace words::sound
