#pragma once

#include <string_view>
#include <vector>

// A whole-word pattern as crossword solvers write it: `?` stands for exactly one character,
// `*` for any run of characters (none included), anything else for itself, case not counted
// (accented letters too). A character is a code point; text is UTF-8.
//
// The match is the greedy walk with one remembered star: on a mismatch it only moves the last
// star's start on by one, so a word costs at most its length times the pattern's, however many
// stars the pattern holds.
namespace words {

class WordPattern {
public:
    explicit WordPattern(std::string_view pattern);

    // Not safe to call from two threads at once: the folded word is kept between calls.
    bool matches(std::string_view word) const;

private:
    // Characters are kept case-folded; the two wildcards take values no code point has.
    static constexpr char32_t kOne = 0xFFFFFFFFu;
    static constexpr char32_t kAny = 0xFFFFFFFEu;

    static void fold(std::string_view text, std::vector<char32_t>& out);

    std::vector<char32_t> m_pattern;
    mutable std::vector<char32_t> m_word;
};

}  // namespace words
