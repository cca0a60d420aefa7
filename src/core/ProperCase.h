#pragma once

#include <string>
#include <string_view>

// The word (UTF-8) with its first letter, and every letter after a blank (space, tab, LF, VT,
// FF, CR or NUL), in upper case and all other letters in lower case: mcDonald -> Mcdonald.
// Character by character with the one-to-one case mappings, so a word keeps its number of
// characters (a dotted capital I does not grow a combining dot).
// `atStart` false: the text continues one whose last character was no blank.
namespace words {
std::string properCase(std::string_view word, bool atStart = true);
}  // namespace words
