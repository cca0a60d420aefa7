#include "WordPackWriter.h"

#include "generation/WordInfo.h"
#include "generation/WordPack.h"

#include <sqlite3.h>

#include <QByteArray>
#include <QtEndian>

namespace {

bool run(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    error = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
}

bool hasWordInfo(sqlite3* db) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db,
                       "select 1 from sqlite_master where type = 'table' and name = 'word_info'",
                       -1, &statement, nullptr);
    const bool found = sqlite3_step(statement) == SQLITE_ROW;
    sqlite3_finalize(statement);
    return found;
}

struct Blobs {
    QByteArray words, ends, levels, parts;
    sqlite3_int64 rows = 0;
};

// The words in the order a walk of `words` meets them, with what the command line filters on.
bool collect(sqlite3* db, bool withInfo, Blobs& blobs, std::string& error) {
    const char* sql = withInfo ? "select w.word, i.level, i.pos from words as w left join "
                                 "word_info as i on i.word = w.word"
                               : "select word, null, null from words";
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        ++blobs.rows;
        if (sqlite3_column_type(statement, 0) != SQLITE_TEXT) continue;
        const int bytes = sqlite3_column_bytes(statement, 0);
        if (bytes == 0) continue;
        blobs.words.append(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), bytes);
        char end[4];
        qToLittleEndian<std::uint32_t>(static_cast<std::uint32_t>(blobs.words.size()), end);
        blobs.ends.append(end, 4);
        const sqlite3_int64 level = sqlite3_column_int64(statement, 1);
        blobs.levels.append(sqlite3_column_type(statement, 1) == SQLITE_INTEGER &&
                                    level >= word_info::kLowestLevel &&
                                    level <= word_info::kHighestLevel
                                ? static_cast<char>(level)
                                : char(0));
        const auto* pos = reinterpret_cast<const char*>(sqlite3_column_text(statement, 2));
        char parts[2];
        qToLittleEndian<std::uint16_t>(
            pos ? word_info::maskOf(QString::fromUtf8(pos)).value_or(0) : 0, parts);
        blobs.parts.append(parts, 2);
    }
    if (rc != SQLITE_DONE) error = sqlite3_errmsg(db);
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE;
}

}  // namespace

bool writeWordPack(sqlite3* db, std::string& error) {
    const bool withInfo = hasWordInfo(db);
    Blobs blobs;
    if (!collect(db, withInfo, blobs, error) ||
        !run(db,
             "DROP TABLE IF EXISTS word_pack; CREATE TABLE word_pack (version INTEGER, rows "
             "INTEGER, words BLOB, ends BLOB, levels BLOB, parts BLOB)",
             error))
        return false;
    sqlite3_stmt* insert = nullptr;
    if (sqlite3_prepare_v2(db, "INSERT INTO word_pack VALUES (?1, ?2, ?3, ?4, ?5, ?6)", -1, &insert,
                           nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        return false;
    }
    sqlite3_bind_int(insert, 1, word_pack::kVersion);
    sqlite3_bind_int64(insert, 2, blobs.rows);
    int column = 3;
    for (const QByteArray* blob : {&blobs.words, &blobs.ends, &blobs.levels, &blobs.parts})
        sqlite3_bind_blob64(insert, column++, blob->constData(),
                            static_cast<sqlite3_uint64>(blob->size()), SQLITE_STATIC);
    const bool inserted = sqlite3_step(insert) == SQLITE_DONE;
    if (!inserted) error = sqlite3_errmsg(db);
    sqlite3_finalize(insert);
    if (!inserted) return false;
    for (const word_pack::Trigger& trigger : word_pack::triggers(withInfo)) {
        if (!run(db, trigger.sql, error)) return false;
    }
    return true;
}
