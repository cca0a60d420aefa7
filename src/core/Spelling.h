#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The ways English is spelt that the word database knows. Most words are spelt alike in all of
// them; the database names the others in a table of their own beside `words`, which holds the
// American list as it always has:
//
//   create table word_spellings (
//       word      text primary key,  -- a word not spelt so in every spelling
//       spellings integer,           -- the mask of the spellings that have it (bit(Spelling))
//       american  text               -- of a word American English spells otherwise, its
//                                    -- American form ("color" for "colour"); else null
//   ) without rowid;
//
// A word of `words` that the table does not name belongs to every spelling. A file without the
// table knows American spelling only.
namespace words::spelling {

enum class Spelling : std::uint8_t { American, British, BritishIze, Canadian, Australian };
inline constexpr int kSpellingCount = 5;
inline constexpr std::uint8_t kEverySpelling = (1u << kSpellingCount) - 1;

constexpr std::uint8_t bit(Spelling spelling) {
    return static_cast<std::uint8_t>(1u << static_cast<int>(spelling));
}

// The names a user gives ("british" or "gb"; case not counted); nullopt for any other.
std::optional<Spelling> fromName(std::string_view name);
// The long name ("british-ize") and the short one ("gb-ize"), the one the table's data uses.
std::string_view name(Spelling spelling);
std::string_view shortName(Spelling spelling);
// Every long name, as a usage message lists them: "american, british, ...".
std::string allNames();

// The statement whose rows are the spelling's words: for American, table `words` as it is; for
// another, the rows of `words` the spelling shares, then the words of its own that `words` lacks,
// in the table's order. It reads `words` and `word_spellings`, which must be there.
std::string wordsOf(Spelling spelling);

// The statement whose rows are the words of the other spellings that `words` lacks, in the
// order wordsOf() hands them over.
std::string wordsBeyondAmerican();

// The spelling of a region, as a locale names it ("en_GB", "en-GB", "en_GB.UTF-8"): British in
// Great Britain and Ireland, India, New Zealand and South Africa, Canadian in Canada,
// Australian in Australia, American anywhere else.
Spelling ofLocale(std::string_view locale);

}  // namespace words::spelling
