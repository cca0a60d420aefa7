#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// What the word core needs of Unicode, on UTF-8 text: walking characters (code points), the
// one-to-one case mappings of a character, and whether it is a letter or a blank. The tables are
// utf8proc's.
namespace unicode {

// Whether the bytes are well-formed UTF-8: no overlong forms, no surrogates, nothing past
// U+10FFFF, no sequence cut short.
bool isValidUtf8(std::string_view text);

// Characters in well-formed UTF-8: every byte that does not continue one.
inline std::size_t characters(std::string_view utf8) {
    std::size_t n = 0;
    for (const char byte : utf8) n += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return n;
}

// The character that starts at `at` in well-formed UTF-8; `at` moves past it. A byte that
// starts no sequence stands for itself, so the walk always moves on.
char32_t next(std::string_view utf8, std::size_t& at);

void append(std::string& out, char32_t c);

// The text with every byte that is not part of well-formed UTF-8 replaced by U+FFFD, as text
// from outside (a command line) is read.
std::string valid(std::string_view text);

// One-to-one case mappings. A character whose full mapping is several characters (the German
// sharp s in upper case, the dotted capital I in lower case, the Greek letters with a
// subscript iota) keeps its own form: half of such a mapping would be a different letter.
// ASCII is lowered in place: a whole word list is tested a character at a time.
char32_t toLowerBeyondAscii(char32_t c);
inline char32_t toLower(char32_t c) {
    if (c < 0x80) return c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c;
    return toLowerBeyondAscii(c);
}
char32_t toUpper(char32_t c);
// Simple case folding, for comparing without case: the same rule.
char32_t toFolded(char32_t c);

// A letter of any script: Unicode's categories Lu, Ll, Lt, Lm and Lo.
bool isLetter(char32_t c);
// A separator (Zs, Zl, Zp), a tab, a line feed, VT, FF, CR or NEL.
bool isSpace(char32_t c);

// Every character of the text mapped with toLower().
std::string lower(std::string_view utf8);
// The text in lower case without its accents ("Café" -> "cafe"): each character decomposed, its
// combining marks left out.
std::string lowerWithoutMarks(std::string_view utf8);
// The text without blanks (isSpace) at either end.
std::string_view trimmed(std::string_view utf8);

}  // namespace unicode
