// A word file that is damaged, of the wrong kind, unreadable or odd in its rows: every run
// either works or ends with one report, leaves the window at rest and the file as it was, and
// the next run on a good file works again.
#include "AsNobody.h"
#include "SpecialFiles.h"
#include "TestFiles.h"
#include "TestWindow.h"
#include "TestWordDb.h"
#include "app/GenerationCommand.h"
#include "results/ResultsModel.h"
#include "shell/ErrorReport.h"

#include <sqlite3.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTest>

namespace {

QString report(const QString& description, int line) {
    return error_report::text(description, GenerationCommand::kLocation, line);
}

// A fresh file of these bytes in place of whatever was there.
bool replaceWith(const QString& path, const QByteArray& bytes) {
    QFile::remove(path);
    return writeBytes(path, bytes);
}

// A fresh SQLite file made by these statements.
bool writeSql(const QString& path, const char* statements) {
    QFile::remove(path);
    sqlite3* db = nullptr;
    const bool made = sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK &&
                      sqlite3_exec(db, statements, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return made;
}

// The word file the build ships, or one as large when the tests run without it.
QByteArray shippedDatabase(const QString& scratch) {
    const QString shipped = qEnvironmentVariable("TAMBREL_APP_DIR") + "/dbWords.mdb";
    if (QFile::exists(shipped)) return contents(shipped);
    QStringList words;
    for (int i = 0; i < 50000; ++i) words.append("word" + QString::number(i));
    writeWordDb(scratch, words);
    return contents(scratch);
}

enum class Damage { Bytes, Sql, Directory, Pipe };

// The window after a run that failed: back at rest. Then a good file works, and so do saving
// and clearing the list.
void checkWindowRecovers(TestWindow& t) {
    MainWindow& w = *t.window;
    QCOMPARE(w.PushButton1->text(), QString("Start Generating"));
    QCOMPARE(w.mousePointer(), MainWindow::kPointerDefault);
    QCOMPARE(w.ProgressBar1->value(), 0);
    QVERIFY(w.stopFlag);

    QFile::remove(t.databasePath());
    QDir().rmdir(t.databasePath());
    writeWordDb(t.databasePath(), TestWindow::defaultWords());
    t.prompts.messages.clear();
    w.Text1->setText("20");
    t.click(w.PushButton1);
    QCOMPARE(t.rows().size(), 20);
    QVERIFY(t.prompts.messages.isEmpty());

    const QString saved = t.folder.filePath("saved.txt");
    t.prompts.saveAnswers = {saved};
    t.click(w.PushButton2);
    QCOMPARE(t.prompts.messageTexts(), QStringList{"Done."});
    QCOMPARE(contents(saved).count("\r\n"), 20);
    t.click(w.PushButton4);
    QVERIFY(t.rows().isEmpty());
}

}  // namespace

class TestBadWordFiles : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void damagedFileIsReportedOnce_data() {
        QTest::addColumn<int>("damage");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("byLength");
        QTest::addColumn<QString>("description");
        QTest::addColumn<int>("line");

        const auto bytes = [](const char* name, const QByteArray& data, const char* description,
                              bool byLength = false) {
            // Found out when the file is opened, whichever query would follow.
            QTest::newRow(name) << int(Damage::Bytes) << data << byLength << QString(description)
                                << 138;
        };
        bytes("empty file", QByteArray(), "no such table: words");
        bytes("empty file, by length", QByteArray(), "no such table: words", true);
        bytes("text", QByteArray("These are not the words you are looking for.\n").repeated(90),
              "file is not a database");
        QByteArray noise(8192, Qt::Uninitialized);
        QRandomGenerator random(8);
        for (char& c : noise) c = char(random.bounded(256));
        bytes("random bytes", noise, "file is not a database");
        bytes("random bytes, by length", noise, "file is not a database", true);
        QTemporaryDir scratch;
        const QByteArray shipped = shippedDatabase(scratch.filePath("words.mdb"));
        bytes("cut in half", shipped.left(shipped.size() / 2), "database disk image is malformed");
        bytes("only the first page", shipped.left(4096), "database disk image is malformed");

        QTest::newRow("no table words")
            << int(Damage::Sql) << QByteArray("CREATE TABLE other (word TEXT);") << false
            << QString("no such table: words") << 138;
        QTest::newRow("no column word")
            << int(Damage::Sql)
            << QByteArray("CREATE TABLE words (text TEXT); INSERT INTO words VALUES ('apple');")
            << false << QString("no such column: word") << 138;
        // Neither is an ordinary file; opening a pipe for reading would wait for a writer.
        QTest::newRow("folder") << int(Damage::Directory) << QByteArray() << false << QString()
                                << 138;
        QTest::newRow("pipe") << int(Damage::Pipe) << QByteArray() << false << QString() << 138;
    }
    void damagedFileIsReportedOnce() {
        QFETCH(int, damage);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, byLength);
        QFETCH(QString, description);
        QFETCH(int, line);
        TestWindow t;
        MainWindow& w = *t.window;
        const QString path = t.databasePath();
        QVERIFY(QFile::remove(path));
        switch (Damage(damage)) {
            case Damage::Bytes:
                QVERIFY(replaceWith(path, bytes));
                break;
            case Damage::Sql:
                QVERIFY(writeSql(path, bytes.constData()));
                break;
            case Damage::Directory:
                QVERIFY(QDir().mkdir(path));
                break;
            case Damage::Pipe:
                if (!TAMBREL_POSIX) QSKIP("POSIX by nature: no named pipes in the file system");
                QVERIFY(makeFifo(path));
                break;
        }
        if (description.isEmpty())
            description = "Could not find file '" + QDir::toNativeSeparators(path) + "'.";
        const QByteArray before = QFileInfo(path).isFile() ? contents(path) : QByteArray();
        listWords(*w.results, {"from before"});
        w.Option2->setChecked(byLength);
        w.Option1->setChecked(!byLength);
        w.Text1->setText("100");
        t.click(w.PushButton1);

        QCOMPARE(t.prompts.messageTexts(), QStringList{report(description, line)});
        QCOMPARE(t.prompts.messages.first().title, error_report::kTitle);
        QCOMPARE(t.prompts.messages.first().icon, MessageIcon::Exclamation);
        QVERIFY(t.rows().isEmpty());
        if (QFileInfo(path).isFile()) QCOMPARE(contents(path), before);
        QFile::remove(path);  // a pipe or a file; the folder goes in checkWindowRecovers
        checkWindowRecovers(t);
    }

    void unreadableFileIsReportedWithItsReason() {
        if (!TAMBREL_POSIX) QSKIP("POSIX by nature: no file mode on Windows refuses reading");
        TestWindow t;
        const QString path = t.databasePath();
        // Only the file is closed to others; its folder stays open to them.
        QVERIFY(QFile::setPermissions(t.folder.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                           QFile::ExeOwner | QFile::ReadOther |
                                                           QFile::ExeOther));
        QVERIFY(QFile::setPermissions(path, {}));
        {
            const AsNobody nobody;
            if (!nobody.bound()) QSKIP("cannot take the rights of the user nobody");
            t.click(t.window->PushButton1);
        }
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(t.prompts.messageTexts(),
                 QStringList{report("unable to open database file '" +
                                        QDir::toNativeSeparators(path) + "': Permission denied",
                                    138)});
        QVERIFY(t.rows().isEmpty());
        checkWindowRecovers(t);
    }

    void fileLockedByAnotherProgramIsReportedAtOnce() {
        TestWindow t;
        // Another program writing to the file holds it exclusively: no waiting, one report.
        sqlite3* writer = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(t.databasePath()).constData(), &writer), SQLITE_OK);
        QCOMPARE(sqlite3_exec(writer, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
        t.click(t.window->PushButton1);
        sqlite3_exec(writer, "COMMIT;", nullptr, nullptr, nullptr);
        sqlite3_close(writer);
        QCOMPARE(t.prompts.messageTexts(), QStringList{report("database is locked", 138)});
        checkWindowRecovers(t);
    }

    void missingAndEmptyWords() {
        TestWindow t;
        MainWindow& w = *t.window;
        QVERIFY(writeSql(t.databasePath(),
                         "CREATE TABLE words (word TEXT);"
                         "INSERT INTO words VALUES ('apple'), (NULL), (''),"
                         "(NULL), ('by'), (''), (NULL);"));
        // A missing word is no word: it is never listed. An empty word is a word of no
        // characters and is listed as an empty row, in proper case too.
        w.Text1->setText("300");
        w.Check1->setChecked(true);
        t.click(w.PushButton1);
        QVERIFY(t.prompts.messages.isEmpty());
        QCOMPARE(t.rows().size(), 300);
        const QStringList rows = t.rows();
        const QSet<QString> listed(rows.cbegin(), rows.cend());
        QCOMPARE(listed, QSet<QString>({"Apple", "By", ""}));

        // By length: only the empty words have no characters.
        w.Check1->setChecked(false);
        w.Option2->setChecked(true);
        w.Text2->setText("0");
        w.Text1->setText("5");
        t.click(w.PushButton1);
        QCOMPARE(t.rows(), QStringList(5, QString()));

        // A start character never matches an empty word.
        w.Option1->setChecked(true);
        w.Option3->setChecked(true);
        w.Text3->setText("b");
        t.click(w.PushButton1);
        QCOMPARE(t.rows(), QStringList(5, "by"));

        // The Nth-letter test finds no letter in an empty word: each one drawn is reported and
        // listed, the others are tested as usual.
        w.Option5->setChecked(true);
        w.Combo2->setCurrentIndex(0);  // "1st"
        w.Combo3->setCurrentIndex(0);  // "[vowel]"
        w.Text1->setText("40");
        t.click(w.PushButton1);
        QCOMPARE(t.rows().size(), 40);
        const qsizetype empty = t.rows().count(QString());
        QVERIFY(empty > 0);
        QCOMPARE(t.rows().count("apple"), 40 - empty);
        QCOMPARE(t.prompts.messageTexts(),
                 QStringList(empty, report("Invalid procedure call or argument", 196)));
    }

    void onlyMissingWordsEndTheRunAtOnce() {
        TestWindow t;
        MainWindow& w = *t.window;
        QVERIFY(writeSql(t.databasePath(),
                         "CREATE TABLE words (word TEXT);"
                         "INSERT INTO words VALUES (NULL), (NULL);"));
        listWords(*w.results, {"from before"});
        t.click(w.PushButton1);
        QVERIFY(t.rows().isEmpty());
        QVERIFY(t.prompts.messages.isEmpty());
        checkWindowRecovers(t);
    }

    void aMillionWords() {
        TestWindow t;
        MainWindow& w = *t.window;
        // Every five-letter spelling from "aaaaa" on: a million different words.
        QStringList words;
        words.reserve(1000000);
        for (int i = 0; i < 1000000; ++i) {
            QString word(5, 'a');
            for (int n = i, k = 4; n > 0; n /= 26, --k) word[k] = QChar('a' + n % 26);
            words.append(word);
        }
        writeWordDb(t.databasePath(), words);
        w.Text1->setText("2000");
        t.click(w.PushButton1);
        QCOMPARE(t.rows().size(), 2000);
        // The draws reach the end of the list ("caaaa" on), not just its start.
        const QStringList rows = t.rows();
        QVERIFY(std::any_of(rows.cbegin(), rows.cend(),
                            [](const QString& word) { return word[0] == 'c'; }));

        // The last letter a vowel, words of five characters.
        w.Option2->setChecked(true);
        w.Text2->setText("5");
        w.Option5->setChecked(true);
        w.Combo2->setCurrentIndex(5);  // "last"
        w.Combo3->setCurrentIndex(0);  // "[vowel]"
        t.click(w.PushButton1);
        QCOMPARE(t.rows().size(), 2000);
        for (const QString& word : t.rows())
            QVERIFY2(QString("aeiou").contains(word[4]), qPrintable(word));
        QVERIFY(t.prompts.messages.isEmpty());
    }
};

QTEST_MAIN(TestBadWordFiles)
#include "tst_bad_word_files.moc"
