/*
 * Reads the packed word list from the word database through the SQLite C API and refuses any copy
 * that cannot be believed. The file must be an ordinary file, every expected trigger must stand in
 * sqlite_master as written, the stored version and row count must match, and exactly one row may
 * exist. fromBlobs must also find the blobs consistent. Connection and Statement close and
 * finalize their handles when they leave scope, so every early return releases them.
 */
#include "generation/WordPack.h"

#include "generation/WordInfo.h"

#include <sqlite3.h>

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <map>
#include <string>

namespace {

// An open read-only connection that closes itself, and a statement that finalizes itself.
struct Connection {
    sqlite3* db = nullptr;
    ~Connection() { sqlite3_close(db); }
};
struct Statement {
    sqlite3_stmt* statement = nullptr;
    Statement(sqlite3* db, const char* sql) {
        // A failed prepare leaves a null statement, so row() answers false and finalizing it does
        // nothing.
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) statement = nullptr;
    }
    ~Statement() { sqlite3_finalize(statement); }
    bool row() { return statement && sqlite3_step(statement) == SQLITE_ROW; }
    QByteArrayView blob(int column) const {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(statement, column));
        // A NULL or zero-length blob comes back as a null pointer; it becomes an empty view.
        return QByteArrayView(data, data ? sqlite3_column_bytes(statement, column) : 0);
    }
    std::string text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return text ? std::string(text) : std::string();
    }
};

// Every trigger the copy relies on is there, on its table, as it was written.
bool triggersHold(sqlite3* db) {
    Statement schema(db, "select type, name, tbl_name, sql from sqlite_master");
    std::map<std::string, std::pair<std::string, std::string>> triggers;
    bool withWordInfo = false;
    while (schema.row()) {
        if (schema.text(0) == "trigger")
            triggers[schema.text(1)] = {schema.text(2), schema.text(3)};
        else if (schema.text(0) == "table" &&
                 sqlite3_stricmp(schema.text(1).c_str(), "word_info") == 0)
            withWordInfo = true;
    }
    // A schema query that never prepared yields no rows; this turns that into a refusal rather
    // than an empty schema.
    if (!schema.statement) return false;
    // The three word_info triggers are demanded only when a word_info table exists.
    for (const word_pack::Trigger& wanted : word_pack::triggers(withWordInfo)) {
        const auto found = triggers.find(wanted.name);
        if (found == triggers.end() || found->second.first != wanted.table ||
            found->second.second != wanted.sql)
            return false;
    }
    return true;
}

}  // namespace

std::optional<WordPack> WordPack::fromBlobs(QByteArrayView words, QByteArrayView ends,
                                            QByteArrayView levels, QByteArrayView parts) {
    // Twelve bytes of ends make three words, which need exactly 3 level bytes and 6 part bytes.
    const qsizetype count = ends.size() / 4;
    if (ends.size() % 4 != 0 || levels.size() != count || parts.size() != 2 * count ||
        words.size() > qsizetype{UINT32_MAX})
        return std::nullopt;
    WordPack pack;
    pack.m_ends.resize(static_cast<std::size_t>(count));
    pack.m_parts.resize(static_cast<std::size_t>(count));
    std::uint32_t previous = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const std::uint32_t end = qFromLittleEndian<std::uint32_t>(ends.data() + 4 * i);
        const std::uint16_t mask = qFromLittleEndian<std::uint16_t>(parts.data() + 2 * i);
        const auto level = static_cast<unsigned char>(levels[i]);
        // Every word has at least one byte and lies inside the words; nothing names a level or
        // a part of speech that does not exist.
        if (end <= previous || end > words.size() || level > word_info::kHighestLevel ||
            mask >= 1u << word_info::partNames().size())
            return std::nullopt;
        pack.m_ends[static_cast<std::size_t>(i)] = previous = end;
        pack.m_parts[static_cast<std::size_t>(i)] = mask;
    }
    // The last end must reach the final byte, so no bytes are left unclaimed after the last word.
    if (previous != words.size()) return std::nullopt;
    pack.m_words = words.toByteArray();
    pack.m_levels = levels.toByteArray();
    return pack;
}

namespace word_pack {

const std::vector<Trigger>& triggers(bool withWordInfo) {
// Literal concatenation builds all three strings. For example, ("words", "INSERT") yields the name
// word_pack_words_INSERT and the statement CREATE TRIGGER word_pack_words_INSERT AFTER INSERT ON
// words BEGIN DELETE FROM word_pack; END.
#define TAMBREL_PACK_TRIGGER(table, change)                                            \
    Trigger {                                                                          \
        "word_pack_" table "_" change, table,                                          \
            "CREATE TRIGGER word_pack_" table "_" change " AFTER " change " ON " table \
            " BEGIN DELETE FROM word_pack; END"                                        \
    }
    static const std::vector<Trigger> all{
        TAMBREL_PACK_TRIGGER("words", "INSERT"),     TAMBREL_PACK_TRIGGER("words", "UPDATE"),
        TAMBREL_PACK_TRIGGER("words", "DELETE"),     TAMBREL_PACK_TRIGGER("word_info", "INSERT"),
        TAMBREL_PACK_TRIGGER("word_info", "UPDATE"), TAMBREL_PACK_TRIGGER("word_info", "DELETE"),
    };
#undef TAMBREL_PACK_TRIGGER
    // The first three entries are the words triggers; the word_info ones follow them.
    static const std::vector<Trigger> wordsOnly(all.begin(), all.begin() + 3);
    return withWordInfo ? all : wordsOnly;
}

std::optional<WordPack> read(const QString& path) {
    // Only an ordinary file: a pipe in its place would keep the reader waiting.
    if (!QFileInfo(path).isFile()) return std::nullopt;
    Connection connection;
    // The database is opened read-only, and it is refused at once when any trigger differs.
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &connection.db,
                        SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK ||
        !triggersHold(connection.db))
        return std::nullopt;
    Statement rows(connection.db, "select count(*) from words");
    Statement stored(connection.db,
                     "select version, rows, words, ends, levels, parts from word_pack");
    // Exactly one copy, of this format, made from as many rows as `words` has now.
    if (!rows.row() || !stored.row() || sqlite3_column_int64(stored.statement, 0) != kVersion ||
        sqlite3_column_int64(stored.statement, 1) != sqlite3_column_int64(rows.statement, 0))
        return std::nullopt;
    // The blob pointers stay valid only until the statement steps again, so fromBlobs runs first
    // and copies them into QByteArrays.
    auto pack = WordPack::fromBlobs(stored.blob(2), stored.blob(3), stored.blob(4), stored.blob(5));
    // A second row means more than one copy, and the copy is refused even when the first row was
    // consistent.
    if (stored.row()) return std::nullopt;
    return pack;
}

}  // namespace word_pack
