#pragma once

#include "core/Spelling.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

struct sqlite3;
struct sqlite3_value;

namespace words {

// A word of table `words` and what table `word_info` knows of it, as UTF-8 views that hold only
// for the call they are handed to.
struct WordRow {
    std::string_view word;
    int level = 0;                    // 1 to 5, 0: not known
    std::string_view parts;           // comma-separated part names; empty: not known
    std::uint16_t partMask = 0;       // the same as a word_info::Part mask
    std::string_view definitions;     // a line per part, '\n'-separated
    std::string_view pronunciations;  // ';'-separated (core/Pronunciation.h); empty: not known
    std::uint64_t topics = 0;         // a core/Topics.h mask
};

// The word file, read only. One run opens it, runs one query, fetches the whole result (so the
// row count is exact and every row is reachable in constant time) and closes it again.
// Every failure throws WordsFailure carrying SQLite's own message.
class WordDatabase {
public:
    WordDatabase() = default;
    ~WordDatabase();
    WordDatabase(const WordDatabase&) = delete;
    WordDatabase& operator=(const WordDatabase&) = delete;

    // For a program that touches databases from one thread only, before it opens any: SQLite
    // then takes no lock on every call.
    static void useFromOneThreadOnly();

    // The window's two queries, of the spelling's words (core/Spelling.h).
    static std::string queryAll(spelling::Spelling spelling = spelling::Spelling::American);
    static std::string queryOfLength(std::string_view lengthText,
                                     spelling::Spelling spelling = spelling::Spelling::American);

    using RowCallback = void (*)(void* context, sqlite3_value** values);

    // Opens the file (its name in the system's encoding) for reading. Nothing can be written
    // through this connection.
    void open(const std::string& path);
    bool isOpen() const { return m_db != nullptr; }

    // Runs exactly one statement that may only read table `words` and call len(), and hands
    // the `word` column of every row that holds one (a NULL is no word) to `row` as UTF-8.
    void forEachRow(std::string_view sql, const std::function<void(std::string_view)>& row);
    // Every row of table `words` that holds a word, in the order of the window's whole list:
    // valid UTF-8 text with a letter in it (NULLs, numbers, symbols, blobs and broken text in a
    // user's own file are left out). With `withInfo`, each with what `word_info` knows of it (its
    // definitions only when asked for; with a `levelCeiling` above 0, nothing of words above
    // that level); the table must be there (hasWordInfo()).
    // With `withSounds`, each with what `word_sound` knows of it (hasWordSounds()).
    // `statement` names the words to walk instead of the whole American list: a spelling's
    // (spelling::wordsOf, which needs hasSpellings()).
    void forEachWord(bool withInfo, bool definitions, int levelCeiling,
                     const std::function<void(const WordRow&)>& row, bool withSounds = false,
                     const std::string& statement = queryAll());
    // Whether the file has a readable information table.
    bool hasWordInfo() const;
    // Whether the file has a readable table of the words' sounds and topics:
    //   create table word_sound (
    //       word           text primary key,  -- the word as table `words` holds it
    //       source         integer,           -- 1 the dictionary, 2 an inflection, 3 a guess
    //       pronunciations text,              -- ';'-separated, the first the one shown
    //       topics         integer            -- a core/Topics.h mask
    //   ) without rowid;
    bool hasWordSounds() const;
    // Whether the file knows spellings other than American (table `word_spellings`).
    bool hasSpellings() const;

    void close();

private:
    // Hands every row of `each` to `row`, inside one step of SQLite. A plain function and its
    // context rather than a std::function: this runs once per word.
    template <typename Row>
    void walk(const std::string& each, Row&& row, bool readsInfo) {
        walkRows(
            each,
            [](void* context, sqlite3_value** values) {
                (*static_cast<std::remove_reference_t<Row>*>(context))(values);
            },
            &row, readsInfo);
    }
    void walkRows(const std::string& each, RowCallback row, void* context, bool readsInfo);
    // Whether this program's own statement `sql` can be prepared on the file.
    bool canRead(const char* sql) const;

    sqlite3* m_db = nullptr;
    mutable bool m_readsInfo = false;  // what the authorizer lets through: see WordDatabase.cpp
};

// Whether a row's text is a word: valid UTF-8 with a letter in it, by its Unicode category
// (a row of symbols such as "€" or "½" is none).
bool isWordText(std::string_view text);

}  // namespace words
