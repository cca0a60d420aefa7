/*
 * Names the spellings and parses user names and locales into spellings. It also builds the SQL
 * that lists each spelling's words.
 */
#include "core/Spelling.h"

#include <array>

namespace words::spelling {

namespace {

struct Names {
    std::string_view name, shortName;
};
// The rows follow the order of the Spelling enum: fromName() casts a row index to a Spelling, and
// name() and shortName() index rows by it.
constexpr std::array<Names, kSpellingCount> kNames{{
    {"american", "us"},
    {"british", "gb"},
    {"british-ize", "gb-ize"},
    {"canadian", "ca"},
    {"australian", "au"},
}};

// ASCII-only folding, so bytes of other letters must match exactly.
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

}  // namespace

// Each row's long and short name are both tried, and the first row that matches wins.
std::optional<Spelling> fromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (sameIgnoringCase(name, kNames[i].name) || sameIgnoringCase(name, kNames[i].shortName))
            return static_cast<Spelling>(i);
    return std::nullopt;
}

std::string_view name(Spelling spelling) {
    return kNames[static_cast<std::size_t>(spelling)].name;
}

std::string_view shortName(Spelling spelling) {
    return kNames[static_cast<std::size_t>(spelling)].shortName;
}

std::string allNames() {
    std::string all;
    for (const Names& names : kNames)
        all += std::string(all.empty() ? "" : ", ") + std::string(names.name);
    return all;
}

namespace {
// NULLs are kept out of the lists: one NULL would make every "not in" unknown, and so false.
constexpr std::string_view kNotInWords =
    "word not in (select word from words where word is not null)";
}  // namespace

std::string wordsOf(Spelling spelling) {
    if (spelling == Spelling::American) return "select * from words";
    // The spelling's bit, in decimal: "2" for British, "8" for Canadian.
    const std::string mask = std::to_string(bit(spelling));
    // The first branch keeps the rows of `words` that the table does not list as lacking this
    // spelling. The second adds the table's words that have the bit but are missing from `words`.
    return "select * from (select word from words where word not in (select word from "
           "word_spellings where word is not null and spellings & " +
           mask + " = 0) union all select word from word_spellings where spellings & " + mask +
           " <> 0 and " + std::string(kNotInWords) + ")";
}

std::string wordsBeyondAmerican() {
    return "select word from word_spellings where " + std::string(kNotInWords);
}

Spelling ofLocale(std::string_view locale) {
    // Language, then region: "en_GB.UTF-8@euro" and "en-GB" alike. Only English counts: a
    // French speaker in Canada reads no English list of Canada's own.
    const std::size_t mark = locale.find_first_of("_-");
    // The language must be exactly two letters before '_' or '-', so "en" alone or "eng_GB" falls
    // back to American; a missing mark (npos) is not 2 either.
    if (mark != 2 || !sameIgnoringCase(locale.substr(0, 2), "en")) return Spelling::American;
    const std::string_view region = locale.substr(3, 2);
    // The region must be exactly two characters, followed by the end or by '.', '_' or '@':
    // "en_GB.UTF-8" passes, "en_GBR" reads as American.
    if (locale.size() > 5 && std::string_view("._@").find(locale[5]) == std::string_view::npos)
        return Spelling::American;
    for (const std::string_view british : {"GB", "IE", "IN", "NZ", "ZA"})
        if (sameIgnoringCase(region, british)) return Spelling::British;
    if (sameIgnoringCase(region, "CA")) return Spelling::Canadian;
    if (sameIgnoringCase(region, "AU")) return Spelling::Australian;
    return Spelling::American;
}

}  // namespace words::spelling
