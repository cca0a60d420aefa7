/*
 * Sets the case of a UTF-8 word one character at a time: it raises the first character and each
 * one after a blank, and lowers the others.
 */
#include "core/ProperCase.h"

#include "core/Unicode.h"

namespace {

bool startsWord(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\v' || c == U'\f' || c == U'\r' ||
           c == 0;
}

}  // namespace

namespace words {

std::string properCase(std::string_view word, bool atStart) {
    std::string result;
    result.reserve(word.size() + 4);
    for (std::size_t i = 0; i < word.size();) {
        const char32_t c = unicode::next(word, i);
        unicode::append(result, atStart ? unicode::toUpper(c) : unicode::toLower(c));
        // The next character is raised only when this one is a blank or NUL, so "ab cd" becomes
        // "Ab Cd".
        atStart = startsWord(c);
    }
    return result;
}

}  // namespace words
