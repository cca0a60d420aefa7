// Any length text through the query of the word database: it may fail, but it must never
// crash, hang, change the file, read another table, or give other words than a plain number
// asks for.
#include "FuzzCheck.h"
#include "generation/RunQuery.h"
#include "generation/StepFailure.h"

#include <sqlite3.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace {

// Long enough that no fuzzed text spells it as a literal of its own.
#define SECRET_ROW "row of a table the query must never read"
const QString kSecret = QStringLiteral(SECRET_ROW);

QString g_path;
QByteArray g_digest;

QByteArray digest() {
    QFile file(g_path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

void createDatabase() {
    g_path = QDir::temp().filePath(QStringLiteral("tambrel-fuzz-%1.mdb").arg(getpid()));
    QFile::remove(g_path);
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(g_path).constData(), &db);
    sqlite3_exec(db,
                 "CREATE TABLE words (word TEXT);"
                 "INSERT INTO words VALUES ('a'),('by'),('tea'),('café'),('o''clock'),('élan'),"
                 "(''),(NULL),('well-known');"
                 "CREATE TABLE secrets (x TEXT); INSERT INTO secrets VALUES ('" SECRET_ROW "');",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    g_digest = digest();
    std::atexit([] { QFile::remove(g_path); });
}

// The words of the file above with their length in characters; the NULL word has none (-1).
const QList<std::pair<QString, int>>& referenceWords() {
    static const QList<std::pair<QString, int>> words = {{QStringLiteral("a"), 1},
                                                         {QStringLiteral("by"), 2},
                                                         {QStringLiteral("tea"), 3},
                                                         {QStringLiteral("café"), 4},
                                                         {QStringLiteral("o'clock"), 7},
                                                         {QStringLiteral("élan"), 4},
                                                         {QStringLiteral(""), 0},
                                                         {QStringLiteral("well-known"), 10},
                                                         {QString(), -1}};
    return words;
}

QStringList sorted(QStringList words) {
    words.sort();
    return words;
}

// Rows are numbered from 1 to the row count; any other number is refused.
void checkRows(const RunQuery& db) {
    FUZZ_CHECK(db.hasResult());
    FUZZ_CHECK(db.rowCount() == static_cast<std::int32_t>(db.words().size()));
    FUZZ_CHECK(db.empty() == (db.rowCount() == 0));
    if (!db.empty()) FUZZ_CHECK(db.word(1).data() == db.words()[0].data());
    for (const std::int32_t outside : {0, db.rowCount() + 1, -1}) {
        bool refused = false;
        try {
            db.word(outside);
        } catch (const StepFailure&) {
            refused = true;
        }
        FUZZ_CHECK(refused);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (g_path.isEmpty()) createDatabase();
    if (size > 512) return 0;
    const QString length =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    RunQuery db;
    try {
        db.open(g_path);
        db.query(RunQuery::queryOfLength(length));
        checkRows(db);
        QStringList found;
        for (std::size_t i = 0; i < db.words().size(); ++i)
            found.append(QString::fromUtf8(db.words()[i].data(), qsizetype(db.words()[i].size())));
        // A plain number selects exactly the words of that many characters.
        bool plainNumber = false;
        const int n = length.toInt(&plainNumber);
        if (plainNumber && length == QString::number(n)) {
            QStringList expected;
            for (const auto& [word, characters] : referenceWords()) {
                if (characters == n && characters >= 0) expected.append(word);
            }
            FUZZ_CHECK(sorted(found) == sorted(expected));
        }
        // The text may add literals of its own to the query, but never reach another table.
        for (const QString& word : found) FUZZ_CHECK(word != kSecret);
    } catch (const StepFailure& failure) {
        FUZZ_CHECK(!failure.description().isEmpty());
        FUZZ_CHECK(!db.hasResult());
    }
    db.close();
    FUZZ_CHECK(!db.isOpen());
    static unsigned calls = 0;
    if (++calls % 256 == 0) FUZZ_CHECK(digest() == g_digest);
    return 0;
}
