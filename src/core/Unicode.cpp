/*
 * Checks and repairs UTF-8 and walks and encodes its characters, and applies utf8proc's case,
 * category and decomposition tables one character at a time. sequenceAt is the strict decoder that
 * isValidUtf8 and valid share. next decodes leniently, and append encodes. The case mappings keep
 * their exception lists ahead of utf8proc. lower, trimmed and lowerWithoutMarks are built on next
 * and append.
 */
#include "core/Unicode.h"

#include <utf8proc.h>

namespace unicode {

namespace {

// The characters whose full case mapping is several characters while their simple mapping is
// another single one; they keep their own form (see the header).
bool keepsUpper(char32_t c) {
    return c == 0x00DF || (c >= 0x1F80 && c <= 0x1F87) || (c >= 0x1F90 && c <= 0x1F97) ||
           (c >= 0x1FA0 && c <= 0x1FA7) || c == 0x1FB3 || c == 0x1FC3 || c == 0x1FF3;
}
bool keepsLower(char32_t c) {
    return c == 0x0130;
}

// A continuation byte has the form 10xxxxxx.
bool continues(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the well-formed sequence at `i`, or 0 when none starts there.
std::size_t sequenceAt(const unsigned char* bytes, std::size_t n, std::size_t i) {
    const unsigned char b = bytes[i];
    if (b < 0x80) return 1;
    std::size_t length;
    char32_t c;
    // Lead bytes 0xC0 and 0xC1 are left out because they could only start overlong two-byte forms,
    // and bytes from 0xF5 up because they would go past U+10FFFF. A stray continuation byte also
    // returns 0. For C3 A9, c is 0x03 and then (0x03 << 6) | 0x29 = 0xE9.
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2;
        c = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        c = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
        c = b & 0x07;
    } else {
        return 0;
    }
    // A sequence cut short by the end of the text counts as no sequence.
    if (n - i < length) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if (!continues(bytes[i + k])) return 0;
        c = (c << 6) | (bytes[i + k] & 0x3F);
    }
    // Overlong forms, surrogates and anything past the last code point.
    if ((length == 3 && c < 0x800) || (length == 4 && c < 0x10000) ||
        (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
        return 0;
    return length;
}

}  // namespace

bool isValidUtf8(std::string_view text) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = sequenceAt(bytes, text.size(), i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

// Each failing position replaces a single byte. A cut-short E2 82 therefore gives two U+FFFD: one
// for E2, then one for 82, which starts nothing.
std::string valid(std::string_view text) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = sequenceAt(bytes, text.size(), i);
        if (length == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
            continue;
        }
        out.append(text.substr(i, length));
        i += length;
    }
    return out;
}

char32_t next(std::string_view utf8, std::size_t& at) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
    const unsigned char b = bytes[at];
    // The length is read from the lead byte alone, and continuation bytes are not checked. Bytes
    // below 0xC0, ASCII and stray continuation bytes alike, are one byte. `at` must be below the
    // size.
    std::size_t length = b < 0xC0 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    if (at + length > utf8.size()) length = 1;
    // The mask 0x7F >> length keeps the lead byte's payload: 0x1F for two bytes, 0x0F for three,
    // 0x07 for four.
    char32_t c = length == 1 ? b : b & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) c = (c << 6) | (bytes[at + k] & 0x3F);
    at += length;
    return c;
}

void append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
        return;
    }
    utf8proc_uint8_t bytes[4];
    const auto n = utf8proc_encode_char(static_cast<utf8proc_int32_t>(c), bytes);
    out.append(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(n));
}

char32_t toLowerBeyondAscii(char32_t c) {
    // Values past U+10FFFF never reach utf8proc and come back unchanged.
    if (c > 0x10FFFF || keepsLower(c)) return c;
    return static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(c)));
}

char32_t toUpper(char32_t c) {
    if (c < 0x80) return c >= U'a' && c <= U'z' ? c - (U'a' - U'A') : c;
    if (c > 0x10FFFF || keepsUpper(c)) return c;
    return static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(c)));
}

char32_t toFolded(char32_t c) {
    if (c < 0x80) return toLower(c);
    if (c > 0x10FFFF) return c;
    // utf8proc folds fully; where that gives several characters, the simple folding is the
    // one-to-one lower case (U+1E9E to sharp s, the Greek capitals with a subscript iota).
    utf8proc_int32_t folded[4];
    int last = 0;
    const auto n = utf8proc_decompose_char(static_cast<utf8proc_int32_t>(c), folded, 4,
                                           UTF8PROC_CASEFOLD, &last);
    // For U+00DF the full folding is "ss" (n is 2), so the character falls back to toLower and
    // stays U+00DF.
    return n == 1 ? static_cast<char32_t>(folded[0]) : toLower(c);
}

bool isLetter(char32_t c) {
    // OR with 0x20 maps A–Z onto a–z. Subtracting 'a' wraps every non-letter in unsigned char: '@'
    // gives 0x60 - 0x61, which is 255.
    if (c < 0x80) return static_cast<unsigned char>((c | 0x20) - U'a') < 26;
    if (c > 0x10FFFF) return false;
    const auto category = utf8proc_category(static_cast<utf8proc_int32_t>(c));
    return category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO;
}

bool isSpace(char32_t c) {
    // Tab through CR covers 9 to 13.
    if (c == U' ' || (c >= U'\t' && c <= U'\r') || c == 0x85) return true;
    if (c < 0x80 || c > 0x10FFFF) return false;
    const auto category = utf8proc_category(static_cast<utf8proc_int32_t>(c));
    return category >= UTF8PROC_CATEGORY_ZS && category <= UTF8PROC_CATEGORY_ZP;
}

std::string lower(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) append(out, toLower(next(utf8, i)));
    return out;
}

std::string_view trimmed(std::string_view utf8) {
    std::size_t from = 0;
    while (from < utf8.size()) {
        std::size_t at = from;
        if (!isSpace(next(utf8, at))) break;
        from = at;
    }
    std::size_t to = utf8.size();
    while (to > from) {
        std::size_t start = to - 1;
        while (start > from && continues(static_cast<unsigned char>(utf8[start]))) --start;
        std::size_t at = start;
        if (!isSpace(next(utf8, at))) break;
        to = start;
    }
    // Text made only of blanks leaves `to` at `from`, giving an empty view. The result points into
    // the caller's text.
    return utf8.substr(from, to - from);
}

std::string lowerWithoutMarks(std::string_view utf8) {
    std::string plain;
    for (std::size_t at = 0; at < utf8.size();) {
        utf8proc_int32_t parts[8];
        const auto n = utf8proc_decompose_char(static_cast<utf8proc_int32_t>(next(utf8, at)), parts,
                                               8, UTF8PROC_DECOMPOSE, nullptr);
        // For "é", the decomposition gives e and U+0301, and the mark (category Mn) is dropped. A
        // character whose decomposition fails gives a negative n and adds nothing.
        for (utf8proc_ssize_t i = 0; i < n && i < 8; ++i)
            if (utf8proc_category(parts[i]) != UTF8PROC_CATEGORY_MN)
                append(plain, toLower(static_cast<char32_t>(parts[i])));
    }
    return plain;
}

}  // namespace unicode
