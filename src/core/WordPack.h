#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Spelling.h"

// A packed copy of the word list, kept in the shipped word database beside `words` so that
// tambrel-words reads the whole list in a few calls instead of walking 61,000 rows:
//
//   create table word_pack (
//       version integer,  -- kVersion
//       rows    integer,  -- how many rows table `words` had when the copy was made
//       schema  text,     -- the rest of the file's schema then, triggers included (schemaOf)
//       info    integer,  -- 1: made with table `word_info`, whose levels and parts it holds
//       words   blob,     -- every word of `words`, UTF-8, end to end, as a walk of the rows
//                         -- hands them over (rows that are no word left out)
//       ends    blob,     -- per word, where it ends in `words`: 32-bit little-endian
//       levels  blob,     -- per word, its level from `word_info` (0: none): one byte
//       parts   blob      -- per word, its parts of speech as a word_info mask: 16-bit LE
//       sound   integer,  -- 1: made with table `word_sound`, whose fields follow
//       sounds  blob,     -- per word, its pronunciations as word_sound has them, then '\n'
//       topics  blob      -- the words' topics (core/Topics.h): how many different sets of
//                         -- them there are (16-bit LE), each set as a 64-bit LE mask, then
//                         -- per word the number of its set (16-bit LE)
//       spelling  integer, -- 1: made with table `word_spellings` (core/Spelling.h)
//       spellings blob,    -- per word, the mask of the spellings that have it: one byte
//       kind    integer,   -- 1: made with the kind tables (core/WordKinds.h)
//       kinds   blob       -- the words of each kind, numbers as kinds::packNumbers stores
//                          -- them: per sense some word's main sense lies right below, in
//                          -- rising order, its number, how many words, then the first one's
//                          -- index and each next one's distance from the one before
//   );
//
// With `word_spellings`, the words of `words` come first, then the other spellings' own words
// (those `words` lacks, in the table's order), as the walk of every spelling's query meets them;
// a spelling's words are those whose mask has its bit, American ones the first of them.
//
// It is only an accelerator and must never be believed when stale. Triggers on `words` (and
// `word_info`, `word_sound`) empty it on any insert, update or delete; it counts only while every
// one of them exists exactly as written (a dropped and recreated table has none), while the rest of
// the schema is what it was (an altered table or a new index, which could change the rows' order,
// fire no trigger), while its row count agrees with `words`, and while its own lengths and
// offsets hold together. Otherwise the caller walks the rows as if there were no copy.
namespace words {

class WordPack;
namespace pack {
// What a run reads of the copy beside the words: the rest is what it costs most runs to read.
struct Reading {
    bool information = true;  // levels and parts of speech
    bool sounds = false;      // pronunciations
    bool topics = false;      // topics (only with the sounds)
    bool kinds = false;
};
std::optional<WordPack> read(const std::string& path, Reading reading);
}  // namespace pack

class WordPack {
public:
    std::uint32_t count() const { return static_cast<std::uint32_t>(m_starts.size() - 1); }
    std::string_view word(std::uint32_t i) const {
        return std::string_view(m_words).substr(m_starts[i], m_starts[i + 1] - m_starts[i]);
    }
    // Level and parts of speech: 0 when not known, or not read (see pack::read).
    int level(std::uint32_t i) const {
        return m_levels.empty() ? 0 : static_cast<unsigned char>(m_levels[i]);
    }
    std::uint16_t parts(std::uint32_t i) const {
        if (m_parts.empty()) return 0;
        const auto* p = reinterpret_cast<const unsigned char*>(m_parts.data()) + 2 * std::size_t{i};
        return static_cast<std::uint16_t>(p[0] | p[1] << 8);
    }
    // Where the word is, exactly as written, in the copy; its first place when it is there twice.
    std::optional<std::uint32_t> find(std::string_view word) const;
    // Whether levels and parts of speech came with the words (the file had word information).
    bool withInfo() const { return m_withInfo; }
    // Whether the copy was made with the words' sounds and topics (read only when asked for).
    bool withSounds() const { return m_withSounds; }
    // A word's pronunciations (packed: core/PhoneCode.h) and topics: empty and 0 when not known
    // or not read.
    std::string_view pronunciations(std::uint32_t i) const {
        if (m_soundStarts.empty()) return {};
        return std::string_view(m_sounds).substr(m_soundStarts[i],
                                                 m_soundStarts[i + 1] - m_soundStarts[i] - 1);
    }
    std::uint64_t topics(std::uint32_t i) const {
        if (m_topicSets.empty()) return 0;
        const auto* p = reinterpret_cast<const unsigned char*>(m_topics.data()) + 2 +
                        8 * m_topicSets.size() + 2 * std::size_t{i};
        return m_topicSets[static_cast<std::size_t>(p[0] | p[1] << 8)];
    }
    // Whether the copy was made with the spellings (core/Spelling.h), and word i's mask of them
    // (every spelling when not).
    bool withSpellings() const { return !m_spellings.empty(); }
    std::uint8_t spellings(std::uint32_t i) const {
        return m_spellings.empty() ? spelling::kEverySpelling
                                   : static_cast<std::uint8_t>(m_spellings[i]);
    }
    // Whether the words' kinds came with the copy (made with them, and asked for), and per word
    // whether one of its kinds is marked (core/KindTree.h's atOrBelow).
    bool withKinds() const { return m_withKinds; }
    std::vector<bool> ofKinds(const std::vector<bool>& marked) const;
    // Keeps the words of one spelling only, in their order, in the copy's own memory; what it
    // knows of their sounds is dropped (a run that filters on sounds tests every word anyway).
    void keepSpelling(spelling::Spelling spelling);
    // Every word end to end; word i is the bytes from starts()[i] to starts()[i + 1].
    std::string_view allWords() const { return m_words; }
    const std::uint32_t* starts() const { return m_starts.data(); }
    std::uint32_t end(std::uint32_t i) const { return m_starts[i + 1]; }

    // The copy as stored, or nothing when any part of it does not hold together.
    static std::optional<WordPack> fromBlobs(std::string words, std::string_view ends,
                                             std::string levels, std::string parts,
                                             bool withInfo = false, std::string sounds = {},
                                             std::string topics = {}, std::string spellings = {});

private:
    friend std::optional<WordPack> pack::read(const std::string& path, pack::Reading reading);
    bool holdsTogether() const;
    // Calls each(sense, word index) for every entry of `m_kinds`; false when they do not hold
    // together (senses not rising, an index beyond the words).
    template <typename Each>
    bool forEachKind(Each&& each) const;
    // Finds where each word's line of `m_sounds` starts; false when the lines are not one a word.
    bool indexSounds();
    // Reads the topics' sets; false when the topics blob does not hold together.
    bool indexTopics();

    bool m_withInfo = false;
    // The words end to end; where each starts (a 0 first, then every word's end, in the
    // machine's own order); per word its level (a byte) and parts of speech (16-bit LE), when
    // read.
    std::string m_words;
    std::vector<std::uint32_t> m_starts{0};
    std::string m_levels, m_parts;
    bool m_withSounds = false;
    std::string m_sounds, m_topics;
    std::vector<std::uint32_t> m_soundStarts;  // per word where its line starts, then the end
    std::vector<std::uint64_t> m_topicSets;    // the topics blob's sets, as read
    std::string m_spellings;                   // a mask a word, when made with them
    bool m_withKinds = false;
    std::string m_kinds;
};

}  // namespace words

struct sqlite3;

namespace words::pack {

constexpr int kVersion = 4;

// The statements that make the copy's triggers, one per table and change; the reader trusts a
// copy only while sqlite_master holds each of them word for word.
struct Trigger {
    const char* name;
    const char* table;
    const char* sql;
};
const std::vector<Trigger>& triggers(bool withWordInfo, bool withSounds = false,
                                     bool withSpellings = false, bool withKinds = false);

// Every entry of the file's schema but the copy's own table, as one text.
std::string schemaOf(sqlite3* db);

// The packed copy of the word database at `path` (its name in the system's encoding), read
// only, or nothing when the file has no copy that can be trusted. Never throws and never
// reports. What `reading` leaves out stays unread (and unchecked): the words alone are most of
// what a run reads.
std::optional<WordPack> read(const std::string& path, Reading reading);

}  // namespace words::pack
