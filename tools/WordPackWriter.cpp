#include "WordPackWriter.h"

#include "generation/StepFailure.h"
#include "generation/WordDatabase.h"
#include "generation/WordPack.h"

#include <sqlite3.h>

#include <QByteArray>
#include <QFile>
#include <QtEndian>

namespace {

struct Blobs {
    bool withInfo = false;
    QByteArray words, ends, levels, parts;
};

// Every word the walk hands over, with what the command line filters on.
Blobs collect(const QString& path) {
    WordDatabase database;
    database.open(path);
    Blobs blobs;
    blobs.withInfo = database.hasWordInfo();
    database.forEachWord(blobs.withInfo, false, 0, [&blobs](const WordRow& row) {
        blobs.words.append(row.word);
        char end[4];
        qToLittleEndian<std::uint32_t>(static_cast<std::uint32_t>(blobs.words.size()), end);
        blobs.ends.append(end, 4);
        blobs.levels.append(static_cast<char>(row.level));
        char parts[2];
        qToLittleEndian<std::uint16_t>(row.partMask, parts);
        blobs.parts.append(parts, 2);
    });
    return blobs;
}

class Writer {
public:
    explicit Writer(const QString& path) {
        if (sqlite3_open(QFile::encodeName(path).constData(), &m_db) != SQLITE_OK) fail();
    }
    ~Writer() { sqlite3_close(m_db); }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    void run(const char* sql) {
        if (sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) fail();
    }
    void insert(const Blobs& blobs) {
        sqlite3_stmt* insert = nullptr;
        if (sqlite3_prepare_v2(m_db,
                               "INSERT INTO word_pack VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)", -1,
                               &insert, nullptr) != SQLITE_OK)
            fail();
        const QByteArray schema = word_pack::schemaOf(m_db);
        sqlite3_bind_int(insert, 1, word_pack::kVersion);
        sqlite3_bind_int64(insert, 2, rows());
        sqlite3_bind_text(insert, 3, schema.constData(), static_cast<int>(schema.size()),
                          SQLITE_STATIC);
        sqlite3_bind_int(insert, 4, blobs.withInfo);
        int column = 5;
        for (const QByteArray* blob : {&blobs.words, &blobs.ends, &blobs.levels, &blobs.parts})
            sqlite3_bind_blob64(insert, column++, blob->constData(),
                                static_cast<sqlite3_uint64>(blob->size()), SQLITE_STATIC);
        const bool inserted = sqlite3_step(insert) == SQLITE_DONE;
        sqlite3_finalize(insert);
        if (!inserted) fail();
    }

private:
    [[noreturn]] void fail() { throw StepFailure(QString::fromUtf8(sqlite3_errmsg(m_db))); }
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

bool writeWordPack(const QString& path, std::string& error) {
    try {
        const Blobs blobs = collect(path);
        Writer writer(path);
        writer.run(
            "BEGIN; DROP TABLE IF EXISTS word_pack; CREATE TABLE word_pack (version INTEGER, "
            "rows INTEGER, schema TEXT, info INTEGER, words BLOB, ends BLOB, levels BLOB, "
            "parts BLOB)");
        // The triggers first: the schema the copy records holds them.
        for (const word_pack::Trigger& trigger : word_pack::triggers(blobs.withInfo))
            writer.run(trigger.sql);
        writer.insert(blobs);
        writer.run("COMMIT");
        return true;
    } catch (const StepFailure& failure) {
        error = failure.description().toStdString();
        return false;
    }
}
