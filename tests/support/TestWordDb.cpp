#include "TestWordDb.h"

#include <sqlite3.h>

#include <QFile>

#include <stdexcept>

void writeWordDb(const QString& path, const QStringList& words) {
    QFile::remove(path);
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("cannot create test word database");
    }
    sqlite3_exec(db, "BEGIN; CREATE TABLE words (word TEXT);", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO words VALUES (?1)", -1, &insert, nullptr);
    for (const QString& word : words) {
        const QByteArray utf8 = word.toUtf8();
        sqlite3_bind_text(insert, 1, utf8.constData(), static_cast<int>(utf8.size()),
                          SQLITE_TRANSIENT);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}
