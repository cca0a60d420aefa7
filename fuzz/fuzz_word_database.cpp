// Any length text through the query of the word database: it may fail, but it must never
// crash, hang, change the file, or return words of another length.
#include "FuzzCheck.h"
#include "generation/WordDatabase.h"
#include "shell/StepFailure.h"

#include <sqlite3.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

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
                 "CREATE TABLE secrets (x TEXT); INSERT INTO secrets VALUES ('s');",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    g_digest = digest();
    std::atexit([] { QFile::remove(g_path); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (g_path.isEmpty()) createDatabase();
    if (size > 512) return 0;
    const QString length =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    WordDatabase db;
    try {
        db.open(g_path);
        db.query(WordDatabase::queryOfLength(length));
        bool plainNumber = false;
        const int n = length.toInt(&plainNumber);
        if (plainNumber && length == QString::number(n)) {
            for (const QString& word : db.words()) FUZZ_CHECK(word.size() == n);
        }
        for (const QString& word : db.words()) FUZZ_CHECK(word != QStringLiteral("s"));
    } catch (const StepFailure& failure) {
        FUZZ_CHECK(!failure.description().isEmpty());
    }
    db.close();
    static unsigned calls = 0;
    if (++calls % 256 == 0) FUZZ_CHECK(digest() == g_digest);
    return 0;
}
