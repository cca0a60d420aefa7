/*
 * Builds SQLite word databases for tests. writeWordDb replaces the file with a lone words table,
 * and the add functions reopen that same file to add more tables, so writeWordDb runs first. Each
 * function opens and closes its own connection through openTestDb. writeWordDb and addWordInfo
 * insert through a prepared statement inside one transaction, addWordKinds hands tab-separated
 * text to fillKinds, and addWordSounds and addWordSpellings build a single SQL script with quoted
 * literals for execOnWordDb, which throws when that script fails.
 */
#include "TestWordDb.h"

#include "KindTables.h"
#include "WordPackWriter.h"
#include "core/PhoneCode.h"
#include "core/Spelling.h"

#include <sqlite3.h>

#include <QFile>

#include <sstream>
#include <stdexcept>
#include <string>

namespace {

sqlite3* openTestDb(const QString& path) {
    sqlite3* db = nullptr;
    // sqlite3_open can hand back a handle even when it fails, so the handle is closed before
    // throwing.
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("cannot open test word database");
    }
    // A test's database need not survive a power cut; waiting for the disk made tests slow.
    sqlite3_exec(db, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
    return db;
}

void bindText(sqlite3_stmt* statement, int column, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, because utf8 is destroyed as soon as this
    // function returns.
    sqlite3_bind_text(statement, column, utf8.constData(), static_cast<int>(utf8.size()),
                      SQLITE_TRANSIENT);
}

}  // namespace

void writeWordDb(const QString& path, const QStringList& words) {
    // Removing the old file first means CREATE TABLE never meets an existing table, so the file
    // holds exactly these words.
    QFile::remove(path);
    sqlite3* db = openTestDb(path);
    // One transaction around all the inserts gives one commit for the whole list instead of one
    // per row.
    sqlite3_exec(db, "BEGIN; CREATE TABLE words (word TEXT);", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO words VALUES (?1)", -1, &insert, nullptr);
    for (const QString& word : words) {
        bindText(insert, 1, word);
        sqlite3_step(insert);
        // Resetting the statement lets it run again with the next word bound in place of the last.
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

void addWordInfo(const QString& path, const QList<TestWordInfo>& rows) {
    sqlite3* db = openTestDb(path);
    sqlite3_exec(db,
                 "BEGIN; CREATE TABLE word_info (word TEXT PRIMARY KEY, level INTEGER, pos TEXT, "
                 "definitions TEXT) WITHOUT ROWID;",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO word_info VALUES (?1, ?2, ?3, ?4)", -1, &insert, nullptr);
    for (const TestWordInfo& row : rows) {
        bindText(insert, 1, row.word);
        sqlite3_bind_int(insert, 2, row.level);
        bindText(insert, 3, row.pos);
        bindText(insert, 4, row.definitions);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

void addWordSounds(const QString& path, const QList<TestWordSound>& rows,
                   const QList<QPair<QString, QString>>& beyond, const QByteArray& letterRules) {
    QString sql =
        "BEGIN; CREATE TABLE word_sound (word TEXT PRIMARY KEY, source INTEGER, pronunciations "
        "TEXT, topics INTEGER) WITHOUT ROWID; CREATE TABLE sounds_beyond_list (word TEXT PRIMARY "
        "KEY, pronunciations TEXT) WITHOUT ROWID; CREATE TABLE letter_sounds (rules TEXT);";
    // Doubling each single quote keeps the literal valid: it's becomes 'it''s'.
    const auto quoted = [](const QString& text) {
        return "'" + QString(text).replace("'", "''") + "'";
    };
    // Pronunciations arrive as text such as "k ae1 t" and are stored in the form packPhones gives,
    // then quoted like any other text.
    const auto packed = [&quoted](const QString& text) {
        return quoted(QString::fromStdString(words::sound::packPhones(text.toStdString())));
    };
    for (const TestWordSound& row : rows)
        sql += QStringLiteral("INSERT INTO word_sound VALUES (%1, 1, %2, %3);")
                   .arg(quoted(row.word), packed(row.pronunciations))
                   .arg(row.topics);
    for (const auto& [word, pronunciations] : beyond)
        sql += QStringLiteral("INSERT INTO sounds_beyond_list VALUES (%1, %2);")
                   .arg(quoted(word), packed(pronunciations));
    // When the rule text is empty, letter_sounds is still created but gets no row.
    if (!letterRules.isEmpty())
        sql += "INSERT INTO letter_sounds VALUES (" + quoted(QString::fromUtf8(letterRules)) + ");";
    execOnWordDb(path, sql + "COMMIT;");
}

void addWordKinds(const QString& path, const QList<TestKindSense>& tree,
                  const QList<TestWordKinds>& words) {
    // For example, {3, 7} becomes "3 7", and an empty list becomes an empty field.
    const auto numbers = [](const QList<quint32>& list) {
        QStringList texts;
        for (const quint32 n : list) texts << QString::number(n);
        return texts.join(' ');
    };
    std::stringstream senses, kinds;
    // Each sense gets one line: its number from 1 in tree order, its name, its parents' numbers,
    // and a definition only when one is given. The second entry, named animal with parent 1, gives
    // "2\tanimal\t1".
    for (qsizetype i = 0; i < tree.size(); ++i)
        senses << i + 1 << '\t' << tree[i].name.toStdString() << '\t'
               << numbers(tree[i].parents).toStdString()
               << (tree[i].definition.isEmpty() ? "" : '\t' + tree[i].definition.toStdString())
               << '\n';
    for (const TestWordKinds& word : words)
        kinds << word.word.toStdString() << '\t' << numbers(word.kinds).toStdString() << '\t'
              << numbers(word.senses).toStdString() << '\n';
    // The connection is closed before an error from fillKinds is thrown, so a failed load leaves
    // no handle open.
    sqlite3* db = openTestDb(path);
    std::string error;
    const bool filled = fillKinds(db, senses, kinds, error);
    sqlite3_close(db);
    if (!filled) throw std::runtime_error(error);
}

void addWordSpellings(const QString& path, const QList<TestWordSpelling>& rows) {
    QString sql =
        "BEGIN; CREATE TABLE word_spellings (word TEXT PRIMARY KEY, spellings INTEGER, american "
        "TEXT) WITHOUT ROWID;";
    for (const TestWordSpelling& row : rows) {
        int mask = 0;
        // A value of "gb,ca" ORs both bits into the mask. An unknown name throws before any SQL
        // runs, so the table is never half made.
        for (const QString& name : row.spellings.split(u',', Qt::SkipEmptyParts)) {
            const auto spelling = words::spelling::fromName(name.toStdString());
            if (!spelling) throw std::runtime_error("no spelling named " + name.toStdString());
            mask |= words::spelling::bit(*spelling);
        }
        // Unlike the quoting in addWordSounds, an empty text becomes NULL here, so a row with no
        // American form stores none.
        const auto quoted = [](const QString& text) {
            return text.isEmpty() ? QStringLiteral("NULL")
                                  : "'" + QString(text).replace("'", "''") + "'";
        };
        sql += QStringLiteral("INSERT INTO word_spellings VALUES (%1, %2, %3);")
                   .arg(quoted(row.word))
                   .arg(mask)
                   .arg(quoted(row.american));
    }
    execOnWordDb(path, sql + "COMMIT;");
}

void addWordPack(const QString& path) {
    std::string error;
    if (!writeWordPack(QFile::encodeName(path).toStdString(), error))
        throw std::runtime_error(error);
}

void execOnWordDb(const QString& path, const QString& sql) {
    sqlite3* db = openTestDb(path);
    // The whole script runs in one call, and sqlite3_exec stops at its first failing statement.
    const int status = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    if (status != SQLITE_OK) throw std::runtime_error("test SQL failed");
}
