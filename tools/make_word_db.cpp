// Builds the word database the program ships with from a plain word list (one word a line) and,
// when given, what is known of each word (data/word-info.tsv, written by make_word_info) into
// table `word_info` beside `words`.
// Usage: make_word_db [--spellings SPELLINGS.tsv] [--kinds KIND_SENSES.tsv WORD_KINDS.tsv]
//                     WORDS.txt OUT.mdb [WORD_INFO.tsv [WORD_SOUNDS.tsv BEYOND.tsv
//                     LETTER_SOUNDS.txt]]
//
// The spellings (data/spellings.tsv, written by make_words: word TAB short spelling names TAB
// American form TAB level) go into table `word_spellings` (see core/Spelling.h); a word of
// another spelling that `words` lacks takes its American form's information and sounds.
//
// The kinds (data/kind-senses.tsv and data/word-kinds.tsv, written by make_word_kinds) go into
// table `kind_tree` and two columns of `word_sound` (see core/WordKinds.h), with the sounds only.
//
// The sounds (data/word-sounds.tsv, written by make_word_sounds) go into table `word_sound`
// (see core/WordDatabase.h), the dictionary's words beyond the list into `sounds_beyond_list`
// (word, pronunciations) and the letter-to-sound rules into `letter_sounds` (rules), so a word
// to rhyme with may be any word at all.
//
// The database is written to a temporary file and renamed into place, so an interrupted
// build never leaves a half-filled database beside the program.
#include "KindTables.h"
#include "WordPackWriter.h"
#include "core/PhoneCode.h"
#include "core/Spelling.h"
#include "core/Topics.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

bool exec(sqlite3* db, const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::cerr << "make_word_db: " << (error ? error : "unknown error") << '\n';
        sqlite3_free(error);
        return false;
    }
    return true;
}

bool fill(sqlite3* db, std::istream& in, long& count) {
    if (!exec(db, "PRAGMA journal_mode=OFF; BEGIN; CREATE TABLE words (word TEXT);")) return false;
    sqlite3_stmt* insert = nullptr;
    if (sqlite3_prepare_v2(db, "INSERT INTO words (word) VALUES (?1)", -1, &insert, nullptr) !=
        SQLITE_OK) {
        std::cerr << "make_word_db: " << sqlite3_errmsg(db) << '\n';
        return false;
    }
    std::string line;
    bool ok = true;
    while (ok && std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        sqlite3_bind_text(insert, 1, line.data(), static_cast<int>(line.size()), SQLITE_STATIC);
        ok = sqlite3_step(insert) == SQLITE_DONE;
        sqlite3_reset(insert);
        ++count;
    }
    if (!ok) std::cerr << "make_word_db: " << sqlite3_errmsg(db) << '\n';
    sqlite3_finalize(insert);
    return ok && exec(db, "COMMIT;");
}

// One line per word: word TAB level TAB parts, then a TAB-separated definition per part; the
// table keeps the definitions a line each, as results/WordDetails.h reads them.
bool fillInfo(sqlite3* db, std::istream& in) {
    if (!exec(db,
              "BEGIN; CREATE TABLE word_info (word TEXT PRIMARY KEY, level INTEGER, "
              "pos TEXT, definitions TEXT) WITHOUT ROWID;"))
        return false;
    sqlite3_stmt* insert = nullptr;
    if (sqlite3_prepare_v2(db,
                           "INSERT INTO word_info VALUES (?1, ?2, nullif(?3, ''), "
                           "nullif(?4, ''))",
                           -1, &insert, nullptr) != SQLITE_OK) {
        std::cerr << "make_word_db: " << sqlite3_errmsg(db) << '\n';
        return false;
    }
    std::string line;
    bool ok = true;
    while (ok && std::getline(in, line)) {
        if (line.empty()) continue;
        std::istringstream fields(line);
        std::string word, level, parts, definition, definitions;
        std::getline(fields, word, '\t');
        std::getline(fields, level, '\t');
        std::getline(fields, parts, '\t');
        while (std::getline(fields, definition, '\t'))
            definitions += (definitions.empty() ? "" : "\n") + definition;
        sqlite3_bind_text(insert, 1, word.data(), static_cast<int>(word.size()), SQLITE_STATIC);
        sqlite3_bind_int(insert, 2, std::atoi(level.c_str()));
        sqlite3_bind_text(insert, 3, parts.data(), static_cast<int>(parts.size()), SQLITE_STATIC);
        sqlite3_bind_text(insert, 4, definitions.data(), static_cast<int>(definitions.size()),
                          SQLITE_STATIC);
        ok = sqlite3_step(insert) == SQLITE_DONE;
        sqlite3_reset(insert);
    }
    if (!ok) std::cerr << "make_word_db: " << sqlite3_errmsg(db) << '\n';
    sqlite3_finalize(insert);
    return ok && exec(db, "COMMIT;");
}

class Insert {
public:
    Insert(sqlite3* db, const char* sql) : m_db(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr) != SQLITE_OK) fail();
    }
    ~Insert() { sqlite3_finalize(m_statement); }
    Insert(const Insert&) = delete;
    Insert& operator=(const Insert&) = delete;
    bool ok() const { return m_ok; }
    // Binds the texts in order (an empty text as NULL), then the integers after them.
    void row(std::initializer_list<std::string_view> texts,
             std::initializer_list<sqlite3_int64> numbers = {}) {
        int column = 1;
        for (const std::string_view text : texts)
            if (text.empty())
                sqlite3_bind_null(m_statement, column++);
            else
                sqlite3_bind_text(m_statement, column++, text.data(), static_cast<int>(text.size()),
                                  SQLITE_STATIC);
        for (const sqlite3_int64 number : numbers)
            sqlite3_bind_int64(m_statement, column++, number);
        if (sqlite3_step(m_statement) != SQLITE_DONE) fail();
        sqlite3_reset(m_statement);
    }

private:
    void fail() {
        if (m_ok) std::cerr << "make_word_db: " << sqlite3_errmsg(m_db) << '\n';
        m_ok = false;
    }
    sqlite3* m_db;
    sqlite3_stmt* m_statement = nullptr;
    bool m_ok = true;
};

std::vector<std::string> fieldsOf(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
    return fields;
}

bool tableExists(sqlite3* db, const char* name) {
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1", -1,
                       &query, nullptr);
    sqlite3_bind_text(query, 1, name, -1, SQLITE_STATIC);
    const bool found = sqlite3_step(query) == SQLITE_ROW;
    sqlite3_finalize(query);
    return found;
}

// word TAB source TAB pronunciations TAB topics (names) -> table word_sound; word TAB
// pronunciations -> sounds_beyond_list; the rules' text -> letter_sounds.
bool fillSounds(sqlite3* db, std::istream& sounds, std::istream& beyond, std::istream& rules) {
    if (!exec(db,
              "BEGIN; CREATE TABLE word_sound (word TEXT PRIMARY KEY, source INTEGER, "
              "pronunciations TEXT, topics INTEGER) WITHOUT ROWID; "
              "CREATE TABLE sounds_beyond_list (word TEXT PRIMARY KEY, pronunciations TEXT) "
              "WITHOUT ROWID; CREATE TABLE letter_sounds (rules TEXT);"))
        return false;
    {
        Insert insert(db, "INSERT INTO word_sound VALUES (?1, ?3, ?2, ?4)");
        const std::string sources[] = {"dictionary", "inflection", "guess"};
        for (std::string line; insert.ok() && std::getline(sounds, line);) {
            const std::vector<std::string> f = fieldsOf(line);
            if (f.size() < 3) continue;
            const auto source = std::find(std::begin(sources), std::end(sources), f[1]);
            const std::string packed = words::sound::packPhones(f[2]);
            insert.row({f[0], packed}, {source - std::begin(sources) + 1,
                                        static_cast<sqlite3_int64>(words::topics::maskOfStored(
                                            f.size() > 3 ? f[3] : ""))});
        }
        if (!insert.ok()) return false;
    }
    {
        Insert insert(db, "INSERT INTO sounds_beyond_list VALUES (?1, ?2)");
        for (std::string line; insert.ok() && std::getline(beyond, line);) {
            const std::vector<std::string> f = fieldsOf(line);
            if (f.size() == 2) insert.row({f[0], words::sound::packPhones(f[1])});
        }
        if (!insert.ok()) return false;
    }
    const std::string text{std::istreambuf_iterator<char>(rules), {}};
    Insert insert(db, "INSERT INTO letter_sounds VALUES (?1)");
    insert.row({text});
    return insert.ok() && exec(db, "COMMIT;");
}

// word TAB spellings (short names, comma-separated) TAB American form TAB level ->
// word_spellings. Then the words of other spellings borrow what is known of their American
// forms: WordNet and the pronouncing dictionary are American, and "colour" is said and meant as
// "color" is. One without an American form keeps its own level.
bool fillSpellings(sqlite3* db, std::istream& in) {
    if (!exec(db,
              "BEGIN; CREATE TABLE word_spellings (word TEXT PRIMARY KEY, spellings INTEGER, "
              "american TEXT) WITHOUT ROWID; CREATE TEMP TABLE own_level (word TEXT, level "
              "INTEGER);"))
        return false;
    {
        Insert insert(db, "INSERT INTO word_spellings VALUES (?1, ?3, ?2)");
        Insert level(db, "INSERT INTO own_level VALUES (?1, ?2)");
        for (std::string line; insert.ok() && level.ok() && std::getline(in, line);) {
            const std::vector<std::string> f = fieldsOf(line);
            if (f.size() < 2) continue;
            sqlite3_int64 mask = 0;
            std::istringstream names(f[1]);
            for (std::string name; std::getline(names, name, ',');) {
                const auto spelling = words::spelling::fromName(name);
                if (!spelling) {
                    std::cerr << "make_word_db: unknown spelling '" << name << "'\n";
                    return false;
                }
                mask |= words::spelling::bit(*spelling);
            }
            insert.row({f[0], f.size() > 2 ? f[2] : ""}, {mask});
            if (f.size() > 3 && !f[3].empty()) level.row({f[0]}, {std::atoi(f[3].c_str())});
        }
        if (!insert.ok() || !level.ok()) return false;
    }
    const bool info = tableExists(db, "word_info"), sounds = tableExists(db, "word_sound");
    return (!info || exec(db,
                          "INSERT INTO word_info SELECT s.word, i.level, i.pos, i.definitions "
                          "FROM word_spellings s JOIN word_info i ON i.word = s.american "
                          "WHERE s.word NOT IN (SELECT word FROM words); "
                          "INSERT INTO word_info SELECT word, level, NULL, NULL FROM own_level "
                          "WHERE word NOT IN (SELECT word FROM word_info) AND "
                          "word NOT IN (SELECT word FROM words);")) &&
           (!sounds || exec(db,
                            "INSERT INTO word_sound SELECT s.word, d.source, d.pronunciations, "
                            "d.topics FROM word_spellings s JOIN word_sound d ON d.word = "
                            "s.american WHERE s.word NOT IN (SELECT word FROM words);")) &&
           exec(db, "DROP TABLE own_level; COMMIT;");
}

// The share of the list's words that have a part of speech and a definition, overall and for
// the two commonest levels.
bool reportCoverage(sqlite3* db) {
    sqlite3_stmt* query = nullptr;
    const char* sql =
        "SELECT count(*), count(definitions), sum(level <= 2), "
        "sum(level <= 2 AND definitions IS NOT NULL) FROM words LEFT JOIN word_info USING (word)";
    if (sqlite3_prepare_v2(db, sql, -1, &query, nullptr) != SQLITE_OK ||
        sqlite3_step(query) != SQLITE_ROW) {
        std::cerr << "make_word_db: " << sqlite3_errmsg(db) << '\n';
        sqlite3_finalize(query);
        return false;
    }
    const auto share = [query](int part, int whole) {
        const double total = sqlite3_column_double(query, whole);
        return total > 0 ? 100.0 * sqlite3_column_double(query, part) / total : 0.0;
    };
    std::printf(
        "make_word_db: %.1f %% of the words have a part of speech and a definition, "
        "%.1f %% of levels 1 and 2\n",
        share(1, 0), share(3, 2));
    sqlite3_finalize(query);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::ifstream spellings, kinds[2];
    // The options first, each file opened as it comes.
    while (argc > 2 && std::string(argv[1]).starts_with("--")) {
        const std::string option = argv[1];
        std::ifstream* files = option == "--spellings" ? &spellings
                               : option == "--kinds"   ? kinds
                                                       : nullptr;
        const int count = option == "--kinds" ? 2 : 1;
        if (!files || argc < 2 + count) break;
        for (int i = 0; i < count; ++i) {
            files[i].open(argv[2 + i], std::ios::binary);
            if (!files[i]) {
                std::cerr << "make_word_db: cannot read " << argv[2 + i] << '\n';
                return 1;
            }
        }
        argv += 1 + count;
        argc -= 1 + count;
    }
    if (argc != 3 && argc != 4 && argc != 7) {
        std::cerr << "usage: make_word_db [--spellings SPELLINGS.tsv] [--kinds KIND_SENSES.tsv "
                     "WORD_KINDS.tsv] WORDS.txt OUT.mdb [WORD_INFO.tsv [WORD_SOUNDS.tsv "
                     "BEYOND.tsv LETTER_SOUNDS.txt]]\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "make_word_db: cannot read " << argv[1] << '\n';
        return 1;
    }
    std::ifstream info;
    if (argc >= 4) {
        info.open(argv[3], std::ios::binary);
        if (!info) {
            std::cerr << "make_word_db: cannot read " << argv[3] << '\n';
            return 1;
        }
    }
    std::ifstream sounds[3];
    for (int i = 0; argc == 7 && i < 3; ++i) {
        sounds[i].open(argv[4 + i], std::ios::binary);
        if (!sounds[i]) {
            std::cerr << "make_word_db: cannot read " << argv[4 + i] << '\n';
            return 1;
        }
    }
    const std::string target = argv[2];
    const std::string temporary = target + ".tmp";
    std::remove(temporary.c_str());

    sqlite3* db = nullptr;
    long count = 0;
    std::string error;
    bool ok =
        sqlite3_open(temporary.c_str(), &db) == SQLITE_OK && fill(db, in, count) &&
        (!info.is_open() || (fillInfo(db, info) && reportCoverage(db))) &&
        (!sounds[0].is_open() || fillSounds(db, sounds[0], sounds[1], sounds[2])) &&
        (!spellings.is_open() || fillSpellings(db, spellings)) &&
        (!kinds[0].is_open() || !sounds[0].is_open() || fillKinds(db, kinds[0], kinds[1], error)) &&
        // 32 KiB pages: the packed copy is read from the mapped file, where a page's size costs
        // nothing, and 64 KiB pages left 360 KB of the file's 13 MB empty at their ends.
        exec(db, "PRAGMA page_size = 32768; VACUUM;");
    if (sqlite3_close(db) != SQLITE_OK) ok = false;
    if (!error.empty()) std::cerr << "make_word_db: " << error << '\n';
    // The packed copy goes in last, read from the finished file as the command line reads it.
    if (ok && !writeWordPack(temporary, error)) {
        std::cerr << "make_word_db: " << error << '\n';
        ok = false;
    }
    if (!ok || std::rename(temporary.c_str(), target.c_str()) != 0) {
        std::remove(temporary.c_str());
        std::cerr << "make_word_db: could not write " << target << '\n';
        return 1;
    }
    std::cout << "make_word_db: " << count << " words in " << target << '\n';
    return 0;
}
