/*
 * Builds the single packed word_pack row for a finished word database and writes it, with its
 * triggers, into that same database. collect walks the words through WordDatabase::forEachWord:
 * first the main rows, then, when spellings exist, the words beyond American. Each word appends
 * its bytes, end offset, level, part mask, spelling mask, packed sounds and topic-set number to
 * Blobs; kindsBlob then lists each kind's words. writeWordPack collects everything first, then in
 * one transaction recreates the table, runs the triggers and inserts the row. Any WordsFailure
 * becomes false plus a message.
 */
#include "WordPackWriter.h"

#include "core/KindTree.h"
#include "core/PhoneCode.h"
#include "core/WordDatabase.h"
#include "core/WordKinds.h"
#include "core/WordPack.h"
#include "core/WordsFailure.h"

#include <sqlite3.h>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace {

struct Blobs {
    // The flags record which optional tables exist. The strings are word_pack's blob columns,
    // declared in the order insert binds them.
    bool withInfo = false, withSounds = false, withSpellings = false, withKinds = false;
    std::string words, ends, levels, parts, sounds, topics, spellings, kinds;
};

// The words of each kind (see core/WordPack.h), from the kinds each word has in word_sound.
std::string kindsBlob(const std::string& path, const std::string& words, const std::string& ends) {
    std::map<std::string, std::string, std::less<>> kindsOf;
    words::kinds::KindReader reader;
    reader.open(path);
    reader.forEachWord([&kindsOf](std::string_view word, std::string_view kinds) {
        kindsOf.emplace(word, kinds);
    });
    std::map<std::uint32_t, std::vector<std::uint32_t>> wordsOf;
    std::uint32_t start = 0;
    // ends holds one little-endian 32-bit end offset per word, so word i is words[start, stop).
    // With ends 3 and 8, word 0 is bytes 0 to 3 and word 1 bytes 3 to 8.
    for (std::uint32_t i = 0; 4 * std::size_t{i} < ends.size(); ++i) {
        const auto* end = reinterpret_cast<const unsigned char*>(ends.data()) + 4 * std::size_t{i};
        const std::uint32_t stop =
            end[0] | end[1] << 8 | end[2] << 16 | std::uint32_t{end[3]} << 24;
        const auto found = kindsOf.find(std::string_view(words).substr(start, stop - start));
        // start moves on before the continue, so a word without kinds still advances the window.
        start = stop;
        if (found == kindsOf.end()) continue;
        // A kinds value that does not unpack adds the word to no kind.
        for (const std::uint32_t sense :
             words::kinds::unpackNumbers(found->second).value_or(std::vector<std::uint32_t>()))
            wordsOf[sense].push_back(i);
    }
    std::vector<std::uint32_t> numbers;
    // Kinds come in ascending order. Each gives its number, its word count, then its ascending
    // word indices as gaps from the previous one, the first from 0: kind 7 with words 2, 5 and 9
    // gives 7, 3, 2, 3, 4.
    for (const auto& [sense, indices] : wordsOf) {
        numbers.push_back(sense);
        numbers.push_back(static_cast<std::uint32_t>(indices.size()));
        std::uint32_t previous = 0;
        for (const std::uint32_t index : indices) {
            numbers.push_back(index - previous);
            previous = index;
        }
    }
    return words::kinds::packNumbers(numbers);
}

// Table word_spellings as the spellings' statements read it: a NULL mask is no mask at all, which
// keeps a word of `words` in every spelling and a word of its own in none.
std::map<std::string, std::optional<sqlite3_int64>> spellingsOf(const std::string& path) {
    std::map<std::string, std::optional<sqlite3_int64>> masks;
    sqlite3* db = nullptr;
    sqlite3_stmt* rows = nullptr;
    // If the open or the prepare does not succeed, the map comes back empty.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT word, spellings FROM word_spellings", -1, &rows, nullptr) ==
            SQLITE_OK)
        while (sqlite3_step(rows) == SQLITE_ROW) {
            if (sqlite3_column_type(rows, 0) == SQLITE_NULL) continue;
            const auto* word = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
            const auto bytes = static_cast<std::size_t>(sqlite3_column_bytes(rows, 0));
            std::optional<sqlite3_int64> mask;
            if (sqlite3_column_type(rows, 1) != SQLITE_NULL) mask = sqlite3_column_int64(rows, 1);
            // Rows with a NULL word are skipped, and try_emplace keeps the first row of a word.
            masks.try_emplace(std::string(word, bytes), mask);
        }
    sqlite3_finalize(rows);
    sqlite3_close(db);
    return masks;
}

// The mask of the spellings a word has: of a row of `words`, American and every other whose bit
// the table does not clear; of a word of the other spellings' own, the bits the table sets.
std::uint8_t maskOf(const std::optional<sqlite3_int64>* stored, bool ofWords) {
    using words::spelling::Spelling;
    // With no row, or a NULL mask, a word of `words` gets American and every other spelling, and a
    // word of its own gets none.
    std::uint8_t mask = ofWords ? words::spelling::bit(Spelling::American) : 0;
    for (int s = 1; s < words::spelling::kSpellingCount; ++s) {
        const std::uint8_t bit = words::spelling::bit(static_cast<Spelling>(s));
        const bool set = stored && *stored && (**stored & bit) != 0;
        const bool cleared = stored && *stored && (**stored & bit) == 0;
        if (ofWords ? !cleared : set) mask |= bit;
    }
    return mask;
}

// Every word the walk hands over, with what the command line filters on.
Blobs collect(const std::string& path) {
    words::WordDatabase database;
    database.open(path);
    Blobs blobs;
    blobs.withInfo = database.hasWordInfo();
    blobs.withSounds = database.hasWordSounds();
    blobs.withSpellings = database.hasSpellings();
    const auto masks = blobs.withSpellings ? spellingsOf(path)
                                           : std::map<std::string, std::optional<sqlite3_int64>>();
    // The lambda reads this by reference; it is flipped between the two walks so the second walk's
    // words get masks as their own.
    bool ofWords = true;
    std::map<std::uint64_t, std::size_t> sets;
    std::string numbers;
    const auto each = [&](const words::WordRow& row) {
        if (blobs.withSpellings) {
            const auto found = masks.find(std::string(row.word));
            blobs.spellings +=
                static_cast<char>(maskOf(found == masks.end() ? nullptr : &found->second, ofWords));
        }
        blobs.words.append(row.word);
        const auto end = static_cast<std::uint32_t>(blobs.words.size());
        // The end offset is taken after the word is appended and stored as four bytes, low byte
        // first.
        for (int shift = 0; shift < 32; shift += 8) blobs.ends += static_cast<char>(end >> shift);
        blobs.levels += static_cast<char>(row.level);
        // The part mask takes two bytes, low byte first.
        blobs.parts += static_cast<char>(row.partMask & 0xFF);
        blobs.parts += static_cast<char>(row.partMask >> 8);
        // Without word_sound, sounds and topics stay empty.
        if (!blobs.withSounds) return;
        // A line a word: no packed pronunciation holds a line break.
        blobs.sounds += words::sound::packPhones(row.pronunciations) + '\n';
        // Each distinct topics mask is numbered in order of first appearance, and try_emplace
        // keeps an existing number: masks A, B, A give 0, 1, 0. Each word stores its number in two
        // bytes.
        const auto set = sets.try_emplace(row.topics, sets.size()).first->second;
        numbers += static_cast<char>(set);
        numbers += static_cast<char>(set >> 8);
    };
    database.forEachWord(blobs.withInfo, false, 0, each, blobs.withSounds);
    ofWords = false;
    if (blobs.withSpellings)
        database.forEachWord(blobs.withInfo, false, 0, each, blobs.withSounds,
                             words::spelling::wordsBeyondAmerican());
    words::kinds::KindReader kinds;
    // Opened only to learn whether kinds exist; kindsBlob opens its own reader.
    blobs.withKinds = kinds.open(path);
    kinds.close();
    // This runs after both walks, so kind indices cover every word in both.
    if (blobs.withKinds) blobs.kinds = kindsBlob(path, blobs.words, blobs.ends);
    if (!blobs.withSounds) return blobs;
    // A few thousand different sets of topics, each stored once.
    if (sets.size() > 0xFFFF) throw words::WordsFailure("too many different sets of topics");
    std::vector<std::uint64_t> bySet(sets.size());
    // bySet orders the masks by their number. topics is then a two-byte count, each mask in eight
    // bytes low byte first, and the words' two-byte numbers.
    for (const auto& [mask, set] : sets) bySet[set] = mask;
    blobs.topics += static_cast<char>(sets.size());
    blobs.topics += static_cast<char>(sets.size() >> 8);
    for (const std::uint64_t mask : bySet)
        for (int shift = 0; shift < 64; shift += 8)
            blobs.topics += static_cast<char>(mask >> shift);
    blobs.topics += numbers;
    return blobs;
}

class Writer {
public:
    // The connection is owned for the Writer's life and closed by the destructor. Every failure
    // throws WordsFailure with SQLite's message.
    explicit Writer(const std::string& path) {
        if (sqlite3_open(path.c_str(), &m_db) != SQLITE_OK) fail();
    }
    ~Writer() { sqlite3_close(m_db); }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    void run(const char* sql) {
        if (sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) fail();
    }
    void insert(const Blobs& blobs) {
        sqlite3_stmt* insert = nullptr;
        if (sqlite3_prepare_v2(
                m_db,
                "INSERT INTO word_pack VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, "
                "?13, ?14, ?15)",
                -1, &insert, nullptr) != SQLITE_OK)
            fail();
        // writeWordPack runs the triggers before this, so the recorded schema includes them.
        const std::string schema = words::pack::schemaOf(m_db);
        sqlite3_bind_int(insert, 1, words::pack::kVersion);
        sqlite3_bind_int64(insert, 2, rows());
        // SQLITE_STATIC holds because the schema and the blobs outlive the statement, which is
        // finalized below.
        sqlite3_bind_text(insert, 3, schema.data(), static_cast<int>(schema.size()), SQLITE_STATIC);
        sqlite3_bind_int(insert, 4, blobs.withInfo);
        // Binding runs in the column order of the CREATE TABLE in writeWordPack.
        int column = 5;
        for (const std::string* blob : {&blobs.words, &blobs.ends, &blobs.levels, &blobs.parts})
            sqlite3_bind_blob64(insert, column++, blob->data(),
                                static_cast<sqlite3_uint64>(blob->size()), SQLITE_STATIC);
        sqlite3_bind_int(insert, column++, blobs.withSounds);
        for (const std::string* blob : {&blobs.sounds, &blobs.topics})
            sqlite3_bind_blob64(insert, column++, blob->data(),
                                static_cast<sqlite3_uint64>(blob->size()), SQLITE_STATIC);
        sqlite3_bind_int(insert, column++, blobs.withSpellings);
        sqlite3_bind_blob64(insert, column++, blobs.spellings.data(),
                            static_cast<sqlite3_uint64>(blobs.spellings.size()), SQLITE_STATIC);
        sqlite3_bind_int(insert, column++, blobs.withKinds);
        sqlite3_bind_blob64(insert, column++, blobs.kinds.data(),
                            static_cast<sqlite3_uint64>(blobs.kinds.size()), SQLITE_STATIC);
        const bool inserted = sqlite3_step(insert) == SQLITE_DONE;
        // The statement is finalized before any throw, so it is released either way.
        sqlite3_finalize(insert);
        if (!inserted) fail();
    }

private:
    [[noreturn]] void fail() { throw words::WordsFailure(sqlite3_errmsg(m_db)); }
    sqlite3_int64 rows() {
        sqlite3_stmt* count = nullptr;
        sqlite3_prepare_v2(m_db, "SELECT count(*) FROM words", -1, &count, nullptr);
        const bool counted = sqlite3_step(count) == SQLITE_ROW;
        const sqlite3_int64 rows = sqlite3_column_int64(count, 0);
        sqlite3_finalize(count);
        if (!counted) fail();
        return rows;
    }

    sqlite3* m_db = nullptr;
};

}  // namespace

bool writeWordPack(const std::string& path, std::string& error) {
    try {
        // collect reads through connections of its own before the writing one opens.
        const Blobs blobs = collect(path);
        Writer writer(path);
        // If anything throws before COMMIT, the transaction is never committed, and closing the
        // connection rolls it back, leaving any earlier word_pack in place.
        writer.run(
            "BEGIN; DROP TABLE IF EXISTS word_pack; CREATE TABLE word_pack (version INTEGER, "
            "rows INTEGER, schema TEXT, info INTEGER, words BLOB, ends BLOB, levels BLOB, "
            "parts BLOB, sound INTEGER, sounds BLOB, topics BLOB, spelling INTEGER, spellings "
            "BLOB, kind INTEGER, kinds BLOB)");
        // The triggers first: the schema the copy records holds them.
        for (const words::pack::Trigger& trigger : words::pack::triggers(
                 blobs.withInfo, blobs.withSounds, blobs.withSpellings, blobs.withKinds))
            writer.run(trigger.sql);
        writer.insert(blobs);
        writer.run("COMMIT");
        return true;
    } catch (const words::WordsFailure& failure) {
        // The caller gets the failure's text and false.
        error = failure.description();
        return false;
    }
}
