#pragma once

#include "core/WordKinds.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// What the word database knows of a word beyond its spelling. It lives beside table `words`, in
// the same file, in a table of its own that the window's query never reads:
//
//   create table word_info (
//       word        text primary key,  -- the word as table `words` holds it
//       level       integer,           -- 1 (the most common words) to 5 (the rarest of the list)
//       pos         text,              -- its parts of speech, comma-separated ("noun,verb")
//       definitions text               -- one line per part of speech, in the order of `pos`
//   ) without rowid;
//
// A database without the table is still a whole word database; it just knows nothing more.
namespace words::info {

// The parts of speech a word can have: WordNet's four, then the classes of the function words
// WordNet leaves out. Bit i of a mask stands for partNames()[i].
enum Part : std::uint16_t {
    Noun = 1 << 0,
    Verb = 1 << 1,
    Adjective = 1 << 2,
    Adverb = 1 << 3,
    Pronoun = 1 << 4,
    Preposition = 1 << 5,
    Conjunction = 1 << 6,
    Determiner = 1 << 7,
    Interjection = 1 << 8,
};
inline constexpr std::string_view kPartNames[] = {
    "noun",        "verb",        "adjective",  "adverb",       "pronoun",
    "preposition", "conjunction", "determiner", "interjection",
};
inline constexpr std::size_t kPartCount = std::size(kPartNames);
// The mask of a comma-separated list of part names (UTF-8; blanks around a name and case not
// counted); nullopt when a name is none of kPartNames.
std::optional<std::uint16_t> maskOf(std::string_view names);
// The mask of a `pos` field as the table stores it (UTF-8, exact names); names it does not know
// add nothing.
std::uint16_t maskOfStored(std::string_view pos);

constexpr int kLowestLevel = 1;
constexpr int kHighestLevel = 5;

}  // namespace words::info

namespace words {

struct WordInfo {
    int level = 0;                         // 0: not known
    std::vector<std::string> parts;        // as stored, most frequent sense first
    std::vector<std::string> definitions;  // definitions[i] goes with parts[i]; may be shorter
    // From table `word_sound` (see core/WordDatabase.h), when the file has it: the first is the
    // one shown; the topics as a core/Topics.h mask.
    std::vector<std::string> pronunciations;
    std::uint64_t topics = 0;
    // From table `word_spellings` (core/Spelling.h): how American English spells a word that
    // other spellings spell otherwise ("color" for "colour"); empty when it has no other form.
    std::string american;
    // From the kind tables (core/WordKinds.h): what it is a kind of first of all ("canine" for
    // "dog"); empty when nothing.
    std::string kindOf;
};

// How a word outside the list, or in it, sounds, and where that came from.
struct Pronounced {
    enum Source { List, Dictionary, Guess };
    Source source = List;
    std::vector<std::string> pronunciations;
};

// The pronunciations a stored text (core/PhoneCode.h) stands for. A piece without a phone is
// none: it would rhyme with every other such piece.
std::vector<std::string> storedPronunciations(std::string_view packed);

// Reads word information for single words (a tooltip, a defined word), read only. Never throws
// and never reports: a file without a readable `word_info` table simply has no information.
class WordInfoReader {
public:
    WordInfoReader() = default;
    ~WordInfoReader();
    WordInfoReader(const WordInfoReader&) = delete;
    WordInfoReader& operator=(const WordInfoReader&) = delete;

    // True when the file (its name in the system's encoding) holds a readable information table,
    // or a table of its words' sounds.
    bool open(const std::string& path);
    bool isOpen() const { return m_lookup || m_sounds || m_american; }
    void close();

    // The word as listed (UTF-8); a word shown with its first letter in upper case is found too.
    std::optional<WordInfo> find(std::string_view word) const;

    // Whether the file knows how its words sound (table `word_sound`).
    bool hasSounds() const { return m_sounds != nullptr; }
    // How any word sounds: as the list has it, else as the pronouncing dictionary has it (table
    // `sounds_beyond_list`), else guessed from its letters by the dictionary's rules (table
    // `letter_sounds`); nothing when the file has none of that or no guess can be made.
    std::optional<Pronounced> pronounce(std::string_view word) const;

private:
    std::optional<WordInfo> findExactly(std::string_view word) const;
    // The word's row of `word_sound` into `info`; false when it has none.
    bool readSounds(std::string_view word, WordInfo& info) const;
    // Binds the word and steps once: true on a row.
    static bool step(sqlite3_stmt* statement, std::string_view word);

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_lookup = nullptr;
    sqlite3_stmt* m_sounds = nullptr;
    sqlite3_stmt* m_american = nullptr;
    kinds::KindNames m_kinds;
};

}  // namespace words
