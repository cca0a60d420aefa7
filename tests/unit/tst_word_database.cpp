/*
 * Checks the word database layer against small SQLite files built in one temporary directory. It
 * covers RunQuery's query texts, its one-based reads and its failures, the UTF-8 form a word
 * keeps, the per-word information reader, and which edits make a packed copy of the words be
 * refused. initTestCase writes the shared seven-word file first. The later slots open that file,
 * or write their own files beside it, so they all need the directory to last as long as the test
 * object. Failures surface as StepFailure exceptions, and their description carries the text
 * SQLite reported.
 */
#include "TestFiles.h"
#include "TestWordDb.h"
#include "core/PhoneCode.h"
#include "core/SqliteReading.h"
#include "core/Unicode.h"
#include "core/WordPack.h"
#include "generation/RunQuery.h"
#include "generation/StepFailure.h"
#include "results/WordDetails.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {
// Returns the SHA-256 of the whole file, or an empty array when it cannot be opened. Comparing the
// digest before and after a query shows that a refused query left the file byte for byte as it
// was.
QByteArray digestOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}
}  // namespace

// m_dir holds every file the slots write. m_path is the shared seven-word file, which initTestCase
// writes once.
class TestWordDatabase : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_path;

    // Opens the shared file in a fresh RunQuery, runs the given SQL and returns the shown text of
    // each row in row order, so one call never sees another's state.
    QStringList wordsOf(const QString& sql) {
        RunQuery db;
        db.open(m_path);
        db.query(sql);
        return shownWords(db.words());
    }

private Q_SLOTS:
    void initTestCase() {
        m_path = m_dir.filePath("dbWords.mdb");
        // The order matters below: apple must be row 1 and by row 7. café and élan are four
        // characters but five UTF-8 bytes, which is what the length queries tell apart.
        writeWordDb(m_path, {"apple", "café", "o'clock", "tea", "bird", "élan", "by"});
    }

    void queriesSelectAllOrByCharacterLength() {
        QCOMPARE(RunQuery::queryAll(), QString("select * from words"));
        // The length text is pasted into the SQL as given, so spaces, fractions and any other text
        // reach SQLite unchanged.
        QCOMPARE(RunQuery::queryOfLength("4"), QString("select * from words where len(word)=4"));
        QCOMPARE(wordsOf(RunQuery::queryAll()).size(), 7);
        // len() counts characters, so the accented words are four long, not five bytes.
        QCOMPARE(wordsOf(RunQuery::queryOfLength("4")), QStringList({"café", "bird", "élan"}));
        QCOMPARE(wordsOf(RunQuery::queryOfLength("7")), QStringList({"o'clock"}));
        QCOMPARE(wordsOf(RunQuery::queryOfLength(" 2 ")), QStringList({"by"}));
        // No word is forty long, and 4.5 equals no whole length, so both queries return empty
        // lists rather than errors.
        QVERIFY(wordsOf(RunQuery::queryOfLength("40")).isEmpty());
        QVERIFY(wordsOf(RunQuery::queryOfLength("4.5")).isEmpty());
        // U+FEFF first is a character of the word, not a byte-order mark to drop.
        const QString zwnbsp = QChar(0xFEFF) + QString("zed");
        // It uses a file of its own so that the shared list keeps its seven rows.
        const QString withMark = m_dir.filePath("zwnbsp.mdb");
        writeWordDb(withMark, {zwnbsp});
        RunQuery db;
        db.open(withMark);
        db.query(RunQuery::queryAll());
        QCOMPARE(shown(db.word(1)), zwnbsp);
    }

    // A run keeps its words as UTF-8 and tests them there: what it keeps must be what the list
    // shows, character for character, whatever bytes a file another tool wrote holds.
    void rowsAreKeptAsTheListShowsThem_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        // Each row pairs raw bytes, as another tool might have stored them, with the text the list
        // shows for them. Each malformed sequence becomes as many U+FFFD characters as the
        // expected text holds.
        QTest::addRow("cut short") << QByteArray("c\xc3") << QStringLiteral("c\uFFFD");
        QTest::addRow("stray continuation")
            << QByteArray("\x80") + "ab" << QStringLiteral("\uFFFDab");
        QTest::addRow("overlong") << QByteArray("\xc0\xaf") << QStringLiteral("\uFFFD\uFFFD");
        QTest::addRow("encoded surrogate")
            << QByteArray("\xed\xa0\x80z") << QStringLiteral("\uFFFD\uFFFD\uFFFDz");
        QTest::addRow("U+FEFF first")
            << QByteArray("\xef\xbb\xbfzed") << QChar(0xFEFF) + QStringLiteral("zed");
        // Two four-byte sequences become two characters. Each is a surrogate pair inside QString,
        // so QString::size() is 4 while the character count is 2.
        QTest::addRow("beyond the first plane") << QByteArray("\xf0\x90\x90\xa8\xf0\x90\x90\x80")
                                                << QString::fromUcs4(U"\U00010428\U00010400", 2);
    }
    void rowsAreKeptAsTheListShowsThem() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        const QString path = m_dir.filePath("foreign.mdb");
        // The file is removed first so that each data row starts from a fresh file instead of
        // adding to the previous row's rows.
        QFile::remove(path);
        writeWordDb(path, {});
        // The bytes go in as a hex blob cast to text. SQLite does not check that cast, so the row
        // holds exactly these bytes, valid or not.
        execOnWordDb(path, QStringLiteral("insert into words values (cast(x'%1' as text))")
                               .arg(QString::fromLatin1(bytes.toHex())));
        RunQuery db;
        db.open(path);
        db.query(RunQuery::queryAll());
        QCOMPARE(db.rowCount(), 1);
        // It is written as ::shown because the local QString named shown hides the free function.
        QCOMPARE(::shown(db.word(1)), shown);
        QVERIFY(unicode::isValidUtf8(db.word(1)));
        // The letter tests count these characters: the list's, one for one.
        QCOMPARE(qsizetype(unicode::characters(db.word(1))), shown.toUcs4().size());
    }

    // Positions run from 1 to rowCount. Both 0 and rowCount + 1 throw StepFailure instead of
    // returning an empty word. After close, the run reports that it is neither open nor holding
    // rows.
    void positionedReadsAreOneBasedAndBounded() {
        RunQuery db;
        db.open(m_path);
        db.query(RunQuery::queryAll());
        QCOMPARE(db.rowCount(), 7);
        QCOMPARE(shown(db.word(1)), QString("apple"));
        QCOMPARE(shown(db.word(7)), QString("by"));
        QVERIFY_THROWS_EXCEPTION(StepFailure, db.word(0));
        QVERIFY_THROWS_EXCEPTION(StepFailure, db.word(8));
        db.close();
        QVERIFY(!db.isOpen());
        QVERIFY(db.empty());
    }

    // Each length text is spliced into the query. Each expected message only has to begin the
    // description, which is checked with startsWith, so SQLite may add detail after it.
    void badLengthTextsFailWithSqlitesMessage_data() {
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("message");
        QTest::newRow("letters") << "abc"
                                 << "no such column: abc";
        QTest::newRow("empty") << ""
                               << "incomplete input";
        QTest::newRow("second statement") << "4; drop table words"
                                          << "Characters found after end of SQL statement.";
        // Only len over the words table gets through. A reference to sqlite_master and a call to
        // length are both refused as not authorized instead of being run.
        QTest::newRow("other table") << "4 or exists (select 1 from sqlite_master)"
                                     << "not authorized";
        QTest::newRow("other function") << "4 or length(word)"
                                        << "not authorized to use function: length";
        // A second statement is refused when the SQL is parsed, so the attach never runs.
        QTest::newRow("attach") << "4; attach '/tmp/x.db' as x"
                                << "Characters found after end of SQL statement.";
    }
    void badLengthTextsFailWithSqlitesMessage() {
        QFETCH(QString, length);
        QFETCH(QString, message);
        // The digest taken before is compared after the refusal, so no refused text can have
        // changed the shared file.
        const QByteArray before = digestOf(m_path);
        RunQuery db;
        db.open(m_path);
        try {
            db.query(RunQuery::queryOfLength(length));
            // The QFAIL sits inside the try: reaching it means query returned normally.
            QFAIL("the query was accepted");
        } catch (const StepFailure& failure) {
            QVERIFY2(failure.description().startsWith(message), qPrintable(failure.description()));
        }
        QCOMPARE(digestOf(m_path), before);
    }

    void aTrailingSemicolonOrCommentIsStillOneStatement() {
        // A semicolon or a comment after the number still leaves a single statement, so the query
        // runs. Compare the second-statement rows, which are refused.
        QCOMPARE(wordsOf(RunQuery::queryOfLength("3;")), QStringList({"tea"}));
        QCOMPARE(wordsOf(RunQuery::queryOfLength("3 -- three")), QStringList({"tea"}));
    }

    void fileProblemsAreFailures() {
        RunQuery db;
        // The same RunQuery is reused for each file below, so open must work again after a failed
        // open.
        QVERIFY_THROWS_EXCEPTION(StepFailure, db.open(m_dir.filePath("missing.mdb")));
        const QString garbage = m_dir.filePath("garbage.mdb");
        QFile file(garbage);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
        file.close();
        // Found out when it is opened, before any query.
        try {
            db.open(garbage);
            QFAIL("a file that is no database was opened");
        } catch (const StepFailure& failure) {
            QCOMPARE(failure.description(), QString("file is not a database"));
        }
        // The failed open left the 4096 bytes exactly as they were written.
        QCOMPARE(contents(garbage), QByteArray(4096, 'x'));
        const QString noTable = m_dir.filePath("empty.mdb");
        // The file has no words in it. It opens, and its query leaves the run empty instead of
        // throwing.
        writeWordDb(noTable, {});
        db.open(noTable);
        db.query(RunQuery::queryAll());
        QVERIFY(db.empty());
    }

#ifndef _WIN32
    // An ordinary file SQLite cannot open (no descriptor left; for a user, one they may not read)
    // leaves no connection behind: none kept, none to close twice.
    void aFileSqliteCannotOpenLeavesNoConnection() {
        // This finds the lowest free descriptor. Lowering the soft limit to that number leaves
        // none for SQLite, so opening an ordinary readable file fails.
        const int lowest = ::open("/dev/null", O_RDONLY);
        QVERIFY(lowest >= 0);
        ::close(lowest);
        rlimit limit{};
        QCOMPARE(getrlimit(RLIMIT_NOFILE, &limit), 0);
        rlimit none = limit;
        none.rlim_cur = static_cast<rlim_t>(lowest);
        QCOMPARE(setrlimit(RLIMIT_NOFILE, &none), 0);
        // openReadOnly must leave db null when it fails, so that a caller holds no handle it might
        // close.
        sqlite3* db = nullptr;
        const bool opened = words::sqlite_reading::openReadOnly(m_path.toStdString(), db);
        // The limit is restored before any check, so a failing QVERIFY cannot leave the process
        // without descriptors.
        setrlimit(RLIMIT_NOFILE, &limit);
        QVERIFY(!opened);
        QCOMPARE(db, nullptr);
        // With the limit back, the same file opens, so only the descriptor limit made the earlier
        // open fail. This handle is closed here by hand.
        QVERIFY(words::sqlite_reading::openReadOnly(m_path.toStdString(), db));
        sqlite3_close(db);
    }
#endif

    // The information beside the words is read per word, never required, never trusted.
    void wordInfoIsFoundForTheListedOrCapitalisedWord() {
        const QString path = m_dir.filePath("info.mdb");
        writeWordDb(path, {"alders", "bird"});
        WordInfoReader reader;
        // Before addWordInfo the file holds only words, so open reports false and find finds
        // nothing.
        QVERIFY(!reader.open(path));
        QVERIFY(!reader.find("bird"));
        addWordInfo(path, {{"alders", 4, "noun", "plural of alder: a shrub"},
                           {"bird", 9, "noun,verb", "a warm-blooded animal\nwatch birds"}});
        QVERIFY(reader.open(path));
        // Looking up "Bird" with a capital finds the entry stored as "bird".
        const auto bird = reader.find("Bird");
        QVERIFY(bird);
        QCOMPARE(bird->level, 0);  // outside 1 to 5: not known
        QCOMPARE(bird->parts, QStringList({"noun", "verb"}));
        // Parts are split at commas and definitions at newlines, each into a list.
        QCOMPARE(bird->definitions, QStringList({"a warm-blooded animal", "watch birds"}));
        QCOMPARE(reader.find("alders")->level, 4);
        QVERIFY(!reader.find("cat"));
        // maskOf ignores the case of names and the spaces around them. It gives no mask at all for
        // a list that holds any unknown name.
        QCOMPARE(word_info::maskOf(u" Verb,noun"), word_info::Noun | word_info::Verb);
        QVERIFY(!word_info::maskOf(u"noun,thing"));
        // The stored lists are read by a table of their own: the same bit for every name.
        for (const QString& name : word_info::partNames())
            QCOMPARE(word_info::maskOfStored(name.toUtf8()), *word_info::maskOf(name));
        // A directory is no database, so open reports false instead of throwing.
        QVERIFY(!reader.open(m_dir.path()));
    }

    // The packed copy is believed only while it is whole and nothing has changed the words.
    void wordPackIsTrustedOnlyWhileWholeAndCurrent_data() {
        // Each row is one edit applied after the pack is built, and whether read should still
        // return a pack. Only the unedited file does. Changes to the words, their information,
        // sounds, spellings, schema or triggers, or to the pack's own columns, all make read
        // refuse it.
        QTest::addColumn<QString>("edit");
        QTest::addColumn<bool>("trusted");
        QTest::addRow("as built") << "" << true;
        QTest::addRow("word rewritten") << "update words set word = word" << false;
        QTest::addRow("word added") << "insert into words values ('zebra')" << false;
        QTest::addRow("info changed") << "update word_info set level = 5" << false;
        QTest::addRow("table made anew")
            << "drop table words; create table words (word text); insert into words values "
               "('a'),('b'),(null),('c')"
            << false;
        QTest::addRow("index added") << "create index by_word on words (word)" << false;
        QTest::addRow("table altered") << "alter table words add column note text" << false;
        // The pack relies on triggers on the words table. Dropping one, or replacing it with a
        // trigger of the same name, makes read refuse the pack.
        QTest::addRow("trigger dropped") << "drop trigger word_pack_words_DELETE" << false;
        QTest::addRow("trigger rewritten")
            << "drop trigger word_pack_words_INSERT; create trigger word_pack_words_INSERT after "
               "insert on words begin select 1; end"
            << false;
        QTest::addRow("count disagrees") << "update word_pack set rows = rows - 1" << false;
        QTest::addRow("ends cut short")
            << "update word_pack set ends = substr(ends, 1, length(ends) - 4)" << false;
        QTest::addRow("offset past the end")
            << "update word_pack set words = substr(words, 1, 5)" << false;
        QTest::addRow("unknown level")
            << "update word_pack set levels = x'09' || substr(levels, 2)" << false;
        QTest::addRow("unknown part of speech")
            << "update word_pack set parts = x'0002' || substr(parts, 3)" << false;
        QTest::addRow("sound changed") << "update word_sound set topics = 0" << false;
        QTest::addRow("sounds a line short")
            << "update word_pack set sounds = substr(sounds, 1, length(sounds) - 1)" << false;
        QTest::addRow("topics cut short")
            << "update word_pack set topics = substr(topics, 1, length(topics) - 2)" << false;
        QTest::addRow("a word's topics past the sets")
            << "update word_pack set topics = substr(topics, 1, length(topics) - 2) || x'0900'"
            << false;
        QTest::addRow("a topic that does not exist")
            << "update word_pack set topics = substr(topics, 1, 2) || x'00000000000000f0' || "
               "substr(topics, 11)"
            << false;
        QTest::addRow("spelling changed") << "update word_spellings set spellings = 1" << false;
        QTest::addRow("a spelling that does not exist")
            << "update word_pack set spellings = substr(spellings, 1, 3) || x'20'" << false;
        QTest::addRow("an American word after another's")
            << "update word_pack set spellings = x'02' || substr(spellings, 2)" << false;
        QTest::addRow("other version") << "update word_pack set version = version + 1" << false;
        // word_pack must hold exactly one row: a duplicated row and a dropped table are both
        // refused.
        QTest::addRow("two copies") << "insert into word_pack select * from word_pack" << false;
        QTest::addRow("no copy") << "drop table word_pack" << false;
    }

    void wordPackIsTrustedOnlyWhileWholeAndCurrent() {
        QFETCH(QString, edit);
        QFETCH(bool, trusted);
        const QString path = m_dir.filePath("packed.mdb");
        // The empty text, the null and the blob added below stay out of the pack. Its count is 4:
        // alder, café and by, then colour from the spellings table.
        writeWordDb(path, {"alder", "", "café", "by"});
        execOnWordDb(path, "insert into words values (null), (x'00ff')");
        addWordInfo(path, {{"café", 2, "noun,verb", "a coffee house"}});
        // café's topics are bit 13 alone, and alder has an empty sound. Both come back through
        // pronunciations and topics below.
        addWordSounds(
            path,
            {{"alder", "", 0}, {"café", "k ae0 . f ey1", quint64{1} << 13}, {"by", "b ay1", 0}});
        // "by" is not Australian here; "colour" is British and Australian, and not American.
        execOnWordDb(path,
                     "create table word_spellings (word text primary key, spellings integer, "
                     "american text) without rowid; insert into word_spellings values "
                     "('by', 15, null), ('colour', 18, 'color')");
        // Kind 1 holds alder, café and by. So ofKinds with only kind 1 selected marks those three
        // and leaves colour unmarked.
        addWordKinds(path, {{"thing", {}}}, {{"alder", {1}}, {"café", {1}}, {"by", {1}}});
        addWordPack(path);
        if (!edit.isEmpty()) execOnWordDb(path, edit);
        // All four optional parts are requested, so each one is checked, and damage in any of them
        // makes read return nothing.
        const auto pack =
            words::pack::read(QFile::encodeName(path).toStdString(),
                              {.information = true, .sounds = true, .topics = true, .kinds = true});
        QCOMPARE(bool(pack), trusted);
        if (!pack) return;
        // Text rows only, in the rows' order, with their information beside them; the other
        // spellings' own words last.
        QCOMPARE(pack->count(), 4u);
        QCOMPARE(pack->word(3), std::string_view("colour"));
        // alder has no spellings row, so it gets kEverySpelling. The stored masks 15 and 18 come
        // back unchanged.
        QCOMPARE(pack->spellings(0), words::spelling::kEverySpelling);
        QCOMPARE(pack->spellings(2), 15);
        QCOMPARE(pack->spellings(3), 18);
        QCOMPARE(pack->word(1), std::string_view("café"));
        QCOMPARE(pack->word(2), std::string_view("by"));
        QCOMPARE(pack->level(1), 2);
        QCOMPARE(pack->parts(1), word_info::Noun | word_info::Verb);
        QCOMPARE(pack->level(0), 0);
        QCOMPARE(words::sound::unpackPhones(pack->pronunciations(1)), "k ae0 . f ey1");
        QCOMPARE(pack->topics(1), quint64{1} << 13);
        QCOMPARE(pack->pronunciations(0), std::string_view());
        QCOMPARE(pack->topics(0), 0u);
        QCOMPARE(words::sound::unpackPhones(pack->pronunciations(2)), "b ay1");
        QCOMPARE(pack->topics(2), 0u);
        // A kind's words, each a step from the one before.
        QCOMPARE(pack->ofKinds({false, true}), std::vector<bool>({true, true, true, false}));
        // A word is found as written, whole.
        QCOMPARE(pack->find("by").value_or(99), 2u);
        // find compares whole bytes. A capital, a prefix, a longer word and the empty text are all
        // absent.
        for (const char* missing : {"Café", "b", "colours", ""}) QVERIFY(!pack->find(missing));
        // Sounds without topics: the topics stay unread, and whatever they hold, unchecked.
        execOnWordDb(path, "update word_pack set topics = x'00'");
        const auto sounds = words::pack::read(QFile::encodeName(path).toStdString(),
                                              {.information = false, .sounds = true});
        QVERIFY(sounds);
        QCOMPARE(words::sound::unpackPhones(sounds->pronunciations(1)), "k ae0 . f ey1");
        QCOMPARE(sounds->topics(1), 0u);
    }
};

QTEST_APPLESS_MAIN(TestWordDatabase)
#include "tst_word_database.moc"
