#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
//   );
//
// It is only an accelerator and must never be believed when stale. Triggers on `words` (and
// `word_info`) empty it on any insert, update or delete; it counts only while every one of them
// exists exactly as written (a dropped and recreated table has none), while the rest of the
// schema is what it was (an altered table or a new index, which could change the rows' order,
// fire no trigger), while its row count agrees with `words`, and while its own lengths and
// offsets hold together. Otherwise the caller walks the rows as if there were no copy.
namespace words {

class WordPack {
public:
    std::uint32_t count() const { return static_cast<std::uint32_t>(m_levels.size()); }
    std::string_view word(std::uint32_t i) const {
        const std::uint32_t begin = i ? end(i - 1) : 0;
        return std::string_view(m_words).substr(begin, end(i) - begin);
    }
    int level(std::uint32_t i) const { return static_cast<unsigned char>(m_levels[i]); }
    std::uint16_t parts(std::uint32_t i) const {
        const auto* p = reinterpret_cast<const unsigned char*>(m_parts.data()) + 2 * std::size_t{i};
        return static_cast<std::uint16_t>(p[0] | p[1] << 8);
    }
    // Whether levels and parts of speech came with the words (the file had word information).
    bool withInfo() const { return m_withInfo; }
    // Every word end to end, and where word i ends in it.
    std::string_view allWords() const { return m_words; }
    std::uint32_t end(std::uint32_t i) const {
        const auto* p = reinterpret_cast<const unsigned char*>(m_ends.data()) + 4 * std::size_t{i};
        return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
               std::uint32_t{p[3]} << 24;
    }

    // The copy as stored, or nothing when any part of it does not hold together.
    static std::optional<WordPack> fromBlobs(std::string words, std::string ends,
                                             std::string levels, std::string parts,
                                             bool withInfo = false);

private:
    bool holdsTogether() const;

    bool m_withInfo = false;
    // As stored: the words end to end, then per word its end (32-bit), level (a byte) and
    // parts of speech (16-bit), little-endian.
    std::string m_words, m_ends, m_levels, m_parts;
};

}  // namespace words

struct sqlite3;

namespace words::pack {

constexpr int kVersion = 1;

// The statements that make the copy's triggers, one per table and change; the reader trusts a
// copy only while sqlite_master holds each of them word for word.
struct Trigger {
    const char* name;
    const char* table;
    const char* sql;
};
const std::vector<Trigger>& triggers(bool withWordInfo);

// Every entry of the file's schema but the copy's own table, as one text.
std::string schemaOf(sqlite3* db);

// The packed copy of the word database at `path` (its name in the system's encoding), read
// only, or nothing when the file has no copy that can be trusted. Never throws and never
// reports.
std::optional<WordPack> read(const std::string& path);

}  // namespace words::pack
