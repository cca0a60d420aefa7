// tambrel-words as a user runs it: the built program, over small word databases, a fixed seed.
#include "RunVerdict.h"
#include "TambrelWordsRun.h"
#include "TestFiles.h"
#include "TestWordDb.h"
#include "generation/PositionChoice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <utility>

#ifndef _WIN32
#include <sys/resource.h>
#endif

using word_filter::Constraint;

namespace {

// Mixed case, lengths from one to six characters and one accented capital give the filters case,
// length and accent cases to get right; with no filter these fourteen are exactly the expected
// output.
const QStringList kWords = {"apple", "Banana", "cats", "CAT",  "tea",    "by",  "a",
                            "lamp",  "idea",   "Ark",  "bird", "orange", "bed", "Éclair"};

}  // namespace

// Each test function starts the built program as its own process through runTambrelWords and
// checks its exit status, standard output and standard error. Every database lives in m_dir, which
// lasts as long as the test object.
class TestTambrelWords : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_words;  // the fourteen words above
    QString m_one;    // the single word mcDonald
    QString m_info;   // the fourteen words, rows that are no word, and what is known of eleven
    QString m_twice;  // words that are one word as written, with -u or always
    QString m_twicePacked;  // the same with the packed copy

    // --database is added only when the caller has not given one, defaulting to the fourteen-word
    // file; a caller passes its own QProcess to set the environment, limits or redirection before
    // the run.
    WordsRun run(QStringList arguments, const QString& database = {}, QProcess* process = nullptr) {
        if (!arguments.contains("--database"))
            arguments << "--database" << (database.isEmpty() ? m_words : database);
        return runTambrelWords(arguments, process);
    }
    // The failure of the current row: one line on standard error, nothing on standard output.
    void checkFailure(const QString& database) {
        // The calling _data function must define these three columns.
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, message);
        // Rows whose arguments already name --database keep their own file.
        const WordsRun r = run(arguments, database);
        // Paths are named as the system writes them.
        QCOMPARE(QDir::fromNativeSeparators(r.err), "tambrel-words: " + message + "\n");
        QCOMPARE(r.status, status);
        QCOMPARE(r.out, QByteArray());
    }
    // Splits the output into lines, drops empty ones and keeps each line once, so only which lines
    // appeared counts, not their order or how often.
    QSet<QString> distinct(const QByteArray& out) {
        const QStringList lines = QString::fromUtf8(out).split('\n', Qt::SkipEmptyParts);
        return QSet<QString>(lines.begin(), lines.end());
    }

private Q_SLOTS:
    // Runs once before all test functions, so these files are shared; functions that need to
    // change a database work on a copy or a file of their own.
    void initTestCase() {
        m_words = m_dir.filePath("words.mdb");
        m_one = m_dir.filePath("dbWords.mdb");
        writeWordDb(m_words, kWords);
        writeWordDb(m_one, {"mcDonald"});
        m_twice = m_dir.filePath("twice.mdb");
        // Two words that differ only in case, and one word stored twice, for the --unique and -u
        // counts.
        writeWordDb(m_twice, {"Polish", "polish", "tea", "tea"});
        m_twicePacked = m_dir.filePath("twice-packed.mdb");
        writeWordDb(m_twicePacked, {"Polish", "polish", "tea", "tea"});
        // Same rows as twice.mdb plus the packed copy, so the two files must count alike.
        addWordPack(m_twicePacked);
        m_info = m_dir.filePath("info.mdb");
        writeWordDb(m_info, kWords);
        // Eight rows that are no word: null, empty text, an integer, a real, a blob, bytes cast to
        // text, and two texts of symbols. None of them may appear in any output.
        execOnWordDb(m_info,
                     "insert into words values (null), (''), (42), (2.5), (x'6869'), "
                     "(cast(x'62ff72' as text)), ('€'), ('½ ¾');");
        // Eleven of the fourteen words get a level, parts of speech and definition lines separated
        // by "\n"; CAT, a and Ark get none.
        addWordInfo(m_info, {{"apple", 1, "noun", "a round fruit"},
                             {"Banana", 2, "noun", "a long fruit"},
                             {"cats", 2, "noun,verb", "small felines\nto be sick"},
                             {"tea", 1, "noun,verb", "a drink\nto take tea"},
                             {"by", 1, "preposition,adverb", "near\npast"},
                             {"lamp", 3, "noun", "a light"},
                             {"idea", 2, "noun", "a thought"},
                             {"bird", 4, "noun,verb", "a feathered animal\nto watch birds"},
                             {"bed", 1, "noun,verb", "a place to sleep\nto settle"},
                             {"Éclair", 5, "noun", "a pastry"},
                             {"orange", 2, "noun,adjective", "a fruit\nof that colour"}});
    }

    // Every filter given must hold; patterns, levels and parts of speech as the rules say. The
    // database also holds rows that are no word, which never come out.
    void combined_data() {
        // With a fixed seed, 400 draws from at most fourteen words cover every passing word, so
        // the set of output lines equals the set of passing words.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("no filter") << QStringList() << kWords;
        // Start and end ignore case: "b" and "D" together leave only bird and bed.
        QTest::newRow("start and end")
            << QStringList{"--start", "b", "--end", "D"} << QStringList{"bird", "bed"};
        // y counts as no vowel here, so by, which ends in y, fails the second rule.
        QTest::newRow("two nth rules")
            << QStringList{"--nth", "1", "--is", "consonant", "--nth", "last", "--is", "vowel"}
            << QStringList{"Banana", "tea"};
        // Both bounds are inclusive: apple at five and cats at four pass.
        QTest::newRow("length range") << QStringList{"--min-length", "4", "--max-length", "5"}
                                      << QStringList{"apple", "cats", "lamp", "idea", "bird"};
        // Length counts characters, not UTF-8 bytes: the accented word has six characters and more
        // bytes.
        QTest::newRow("length in characters")
            << QStringList{"-l", "6"} << QStringList{"Banana", "orange", "Éclair"};
        QTest::newRow("range and start")
            << QStringList{"--min-length", "4", "--start", "b"} << QStringList{"Banana", "bird"};
        // ? stands for exactly one character and * for any run, including none.
        QTest::newRow("? and *") << QStringList{"--pattern", "?a*"}
                                 << QStringList{"Banana", "cats", "CAT", "lamp"};
        QTest::newRow("second last e")
            << QStringList{"--pattern", "*E?"} << QStringList{"tea", "idea", "bed"};
        // The pattern's lower-case é matches the word's capital É, so case folding reaches
        // accented letters too.
        QTest::newRow("accented, any case")
            << QStringList{"--pattern", "écl?IR"} << QStringList{"Éclair"};
        // Stars that match nothing still match, so every word passes.
        QTest::newRow("only stars") << QStringList{"--pattern", "**"} << kWords;
        // The pattern must cover the whole word: cats ends in s and fails, while CAT passes.
        QTest::newRow("whole word") << QStringList{"--pattern", "c*t"} << QStringList{"CAT"};
        QTest::newRow("two characters") << QStringList{"--pattern", "??"} << QStringList{"by"};
        // Three stars between three a's need backtracking; only Banana has three a's.
        QTest::newRow("repeated runs")
            << QStringList{"--pattern", "*a*a*a*"} << QStringList{"Banana"};
        QTest::newRow("level 1") << QStringList{"--level", "1"}
                                 << QStringList{"apple", "tea", "by", "bed"};
        // By the levels given in initTestCase, words at levels 1 and 2 pass and lamp (3), bird (4)
        // and the accented word (5) fail; words with no information never pass.
        QTest::newRow("common") << QStringList{"--common"}
                                << QStringList{"apple", "Banana", "cats",   "tea",
                                               "by",    "idea",   "orange", "bed"};
        QTest::newRow("verbs") << QStringList{"--pos", "verb"}
                               << QStringList{"cats", "tea", "bird", "bed"};
        // The list is read with spaces and case ignored, and a word needs only one of the parts.
        QTest::newRow("any of two parts")
            << QStringList{"--pos", "adverb, Adjective"} << QStringList{"by", "orange"};
        // cats is a common verb but has no e second from last, and bird is a verb at level 4, so
        // only tea and bed are left.
        QTest::newRow("common verbs, pattern")
            << QStringList{"--common", "--pos", "verb", "--pattern", "*e?"}
            << QStringList{"tea", "bed"};
        QTest::newRow("level and end")
            << QStringList{"--level", "3", "--end", "p"} << QStringList{"lamp"};
    }
    void combined() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, expected);
        // Each row gets 400 draws and seed 7 added, and reads the database that also holds the
        // rows that are no word.
        const WordsRun r = run(arguments << "-n"
                                         << "400"
                                         << "--seed"
                                         << "7",
                               m_info);
        QCOMPARE(r.err, QString());
        QCOMPARE(r.status, 0);
        QCOMPARE(distinct(r.out), QSet<QString>(expected.begin(), expected.end()));
        // A row that is no word would show up as an empty line, at the start or between two
        // newlines.
        QVERIFY(!r.out.contains("\n\n") && !r.out.startsWith('\n'));
    }

    // Whole outputs: seeded runs as the generator gave them before the new options came (and
    // unchanged by rows that are no word), definitions, passphrase lines and the figures.
    void exactOutputs_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("database");
        QTest::addColumn<QByteArray>("out");
        // Eight distinct words out of fourteen, joined by spaces on a single line.
        QTest::newRow("seeded unique")
            << QStringList{"-n", "8", "--seed", "42", "--unique", "--layout", "spaces"} << m_words
            << QByteArray(
                   "a bird Banana cats tea orange "
                   "CAT lamp\n");
        QTest::newRow("seeded, junk rows skipped")
            << QStringList{"-n", "8", "--seed", "42", "--unique", "--layout", "spaces"} << m_info
            << QByteArray("a bird Banana cats tea orange CAT lamp\n");
        QTest::newRow("seeded start")
            << QStringList{"--start", "b", "--separator", "-", "-n", "6", "--seed", "5"} << m_words
            << QByteArray("bird-bird-by-Banana-by-Banana\n");
        // -u writes the first character in capitals and lowers the rest, so CAT becomes Cat.
        QTest::newRow("seeded nth, upper")
            << QStringList{"-u",           "--nth", "last", "--is",   "consonant", "--layout",
                           "comma-spaces", "-n",    "5",    "--seed", "3"}
            << m_words << QByteArray("Ark, Ark, Lamp, Cat, Cats\n");
        QTest::newRow("seeded length") << QStringList{"-l", "3", "-n", "4", "--seed", "1"}
                                       << m_words << QByteArray("Ark\nCAT\nCAT\nCAT\n");
        // Three tab-separated fields: the word, its parts of speech, and its definition lines
        // joined by "; ".
        QTest::newRow("define") << QStringList{"--define", "--pattern", "cats", "-n", "1"} << m_info
                                << QByteArray("cats\tnoun,verb\tsmall felines; to be sick\n");
        // The pattern matches CAT in any case; a word with no information keeps both tabs, with
        // empty fields.
        QTest::newRow("define, unknown word")
            << QStringList{"--define", "--pattern", "cat", "-n", "1"} << m_info
            << QByteArray("CAT\t\t\n");
        // -u changes only the word field, and --crlf ends the line with CR LF.
        QTest::newRow("define, upper, crlf")
            << QStringList{"--define", "-u", "--pattern", "by", "-n", "1", "--crlf"} << m_info
            << QByteArray("By\tpreposition,adverb\tnear; past\r\n");
        // -n counts lines, and each line holds --per-line words joined by the separator.
        QTest::newRow("per line") << QStringList{"--per-line", "3", "--separator", "-", "-n", "2"}
                                  << m_one
                                  << QByteArray("mcDonald-mcDonald-mcDonald\n").repeated(2);
        // With neither a layout nor a separator, words on one line are joined by a space.
        QTest::newRow("per line, spaces") << QStringList{"--per-line", "2", "-n", "1", "--crlf"}
                                          << m_one << QByteArray("mcDonald mcDonald\r\n");
        // log2(14) = 3.807, written as 3.81; the eight rows that are no word are not counted.
        QTest::newRow("available") << QStringList{"--available"} << m_info
                                   << QByteArray(
                                          "words: 14\nbits per word: 3.81\n"
                                          "bits per line of 1 word: 3.81\n");
        QTest::newRow("available, one a line")
            << QStringList{"--available", "--per-line", "1", "--crlf"} << m_info
            << QByteArray("words: 14\r\nbits per word: 3.81\r\nbits per line of 1 word: 3.81\r\n");
        // log2(14^3) and log2(14 * 13 * 12).
        QTest::newRow("available, line") << QStringList{"--available", "--per-line", "3"} << m_info
                                         << QByteArray(
                                                "words: 14\nbits per word: 3.81\n"
                                                "bits per line of 3 words: 11.42\n");
        // No word passes: the figures are all 0.00 and the status is 0, unlike a generating run,
        // which fails with "no word matches".
        QTest::newRow("available, unique")
            << QStringList{"--available", "--per-line", "3", "--unique", "--start", "z"} << m_info
            << QByteArray("words: 0\nbits per word: 0.00\nbits per line of 3 words: 0.00\n");
        // After -u, Polish and polish are both written "Polish", and the two tea rows are one
        // word, so two words are left to draw.
        QTest::newRow("unique as written")
            << QStringList{"--unique", "-u", "-n", "2", "--seed", "1", "--layout", "spaces"}
            << m_twice << QByteArray("Tea Polish\n");
        // Without --unique each of the four rows counts: log2(4) = 2.00.
        QTest::newRow("available, repeated rows")
            << QStringList{"--available"} << m_twice
            << QByteArray("words: 4\nbits per word: 2.00\nbits per line of 1 word: 2.00\n");
        // With --unique, Polish and polish stay apart and tea counts once: log2(3) = 1.58.
        QTest::newRow("available, unique")
            << QStringList{"--available", "--unique"} << m_twice
            << QByteArray("words: 3\nbits per word: 1.58\nbits per line of 1 word: 1.58\n");
        QTest::newRow("available, unique, packed")
            << QStringList{"--available", "--unique"} << m_twicePacked
            << QByteArray("words: 3\nbits per word: 1.58\nbits per line of 1 word: 1.58\n");
        // With -u as well, only "Polish" and "Tea" are left: log2(2) = 1.00.
        QTest::newRow("available, unique as written")
            << QStringList{"--available", "--unique", "-u"} << m_twice
            << QByteArray("words: 2\nbits per word: 1.00\nbits per line of 1 word: 1.00\n");
        // No word twice on a line: log2(14 × 13 × 12) = log2(2184) = 11.09, against 11.42 when
        // words may repeat.
        QTest::newRow("available, unique line")
            << QStringList{"--available", "--per-line", "3", "--unique"} << m_info
            << QByteArray("words: 14\nbits per word: 3.81\nbits per line of 3 words: 11.09\n");
    }
    void exactOutputs() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, database);
        QFETCH(QByteArray, out);
        const WordsRun r = run(arguments, database);
        QCOMPARE(r.err, QString());
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, out);
    }

    // Unseeded runs draw from the system's random source: with it giving only set bits, every
    // draw is the last word; scripted, each draw takes bytes of its own, a draw the bounded draw
    // must throw away (its low half below 2^16 mod n) is thrown away for the next, and the
    // source keys every later block; and no two real runs are alike.
    void systemRandomSource() {
        // Seven lines of two distinct words need all fourteen words once each; spaces are turned
        // into newlines so distinct sees single words.
        const WordsRun unique = run({"--per-line", "2", "-n", "7", "--unique"}, m_info);
        QCOMPARE(unique.status, 0);
        QCOMPARE(unique.out.count('\n'), 7);
        QCOMPARE(distinct(QByteArray(unique.out).replace(' ', '\n')),
                 QSet<QString>(kWords.begin(), kWords.end()));
        // Two unseeded runs give different words.
        QVERIFY(run({"-n", "40"}).out != run({"-n", "40"}).out);
        // Past the first block (1,536 draws here) too: its key is the source's, not a constant.
        const auto laterBlock = [&] { return run({"-n", "4000"}).out.split('\n').mid(2100); };
        QVERIFY(laterBlock() != laterBlock());

        // Everything below preloads a replacement for getrandom, which only works on POSIX
        // systems.
        if (!TAMBREL_POSIX) QSKIP("POSIX by nature: the stand-in random source is preloaded");
        QProcess shimmed;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LD_PRELOAD", GETRANDOM_SHIM);
        // The address sanitizer's check on link order is turned off so that a sanitized build
        // starts with the preloaded library ahead of its runtime.
        env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
        shimmed.setProcessEnvironment(env);
        QCOMPARE(run({"-n", "3"}, {}, &shimmed).out, QByteArray("Éclair\nÉclair\nÉclair\n"));
        // A seeded run gives the same words as the unshimmed seeded run in
        // seedUniqueAndDefaultDatabase: a seed bypasses the system's source.
        QCOMPARE(run({"-n", "6", "--seed", "42"}, {}, &shimmed).out,
                 QByteArray("a\nbird\nbird\nidea\napple\nbird\n"));

        // Sixteen-bit draws x for 14 words: 1 gives word 0 (low half 14), 0 is thrown away (low
        // half 0 < 2), 0x6DB7 gives word 6 with a low half of 2, just kept, and 0xFFFF word 13.
        env.insert("TAMBREL_RANDOM_BYTES", "01000000b76dffff");
        // env is a value, so each change reaches the process only once it is set again.
        shimmed.setProcessEnvironment(env);
        // One turn of the four-draw script gives three words: index 0 is apple, index 6 is a, and
        // index 13 is the accented word.
        const QByteArray cycle("apple\na\nÉclair\n");
        // Six words are two turns of the script.
        QCOMPARE(run({"-n", "6"}, {}, &shimmed).out, cycle.repeated(2));
        // The first block is the source's 4 KiB as they are, 512 turns of the script. Past it
        // each block is the ChaCha20 stream of a key read from the source: the script no longer
        // shows in the words, yet the source alone decides them, so two runs on it agree.
        const WordsRun many = run({"-n", "40000"}, {}, &shimmed);
        QCOMPARE(many.status, 0);
        QCOMPARE(many.out.count('\n'), 40000);
        const QByteArray firstBlock = cycle.repeated(512);
        QVERIFY(many.out.startsWith(firstBlock));
        // The words right after the first block must not carry on the cycle, which shows that
        // later blocks are not the raw script.
        QVERIFY(!many.out.mid(firstBlock.size()).startsWith(cycle.repeated(10)));
        // A second run over the same script gives the same 40,000 lines, so the words depend on
        // the source and on nothing else.
        QCOMPARE(run({"-n", "40000"}, {}, &shimmed).out, many.out);
        env.remove("TAMBREL_RANDOM_BYTES");

        // A source that answers a byte at a time is read to the end of each block; one that
        // fails is reported, not retried for ever.
        env.insert("GETRANDOM_SHIM_MODE", "short");
        shimmed.setProcessEnvironment(env);
        // Answers of one byte at a time still fill each block, so the output matches the
        // all-set-bits run.
        QCOMPARE(run({"-n", "3"}, {}, &shimmed).out, QByteArray("Éclair\nÉclair\nÉclair\n"));
        env.insert("GETRANDOM_SHIM_MODE", "fail");
        shimmed.setProcessEnvironment(env);
        const WordsRun failed = run({"-n", "3"}, {}, &shimmed);
        // The message ends with the system's text for the error, the status is 1, and nothing is
        // written to standard output.
        QCOMPARE(failed.err,
                 QString("tambrel-words: the system's random source: Input/output error\n"));
        QCOMPARE(failed.status, 1);
        QCOMPARE(failed.out, QByteArray());
    }

    // The window's meanings: the same cases give the same verdicts as its WordFilter.
    void constraints_data() {
        // Each row is checked twice: by running the program with the arguments, and by running the
        // window's filter with the constraint, text and position.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("constraint");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QStringList>("expected");
        // The enum values are stored as ints to fit in the data columns.
        const int first = int(Constraint::FirstCharacter), last = int(Constraint::LastCharacter),
                  nth = int(Constraint::NthLetter);
        QTest::newRow("none") << QStringList() << int(Constraint::None) << ""
                              << "1" << kWords;
        QTest::newRow("start a") << QStringList{"--start", "a"} << first << "a"
                                 << "1" << QStringList{"apple", "a", "Ark"};
        QTest::newRow("start B") << QStringList{"--start", "B"} << first << "B"
                                 << "1" << QStringList{"Banana", "by", "bird", "bed"};
        QTest::newRow("start é") << QStringList{"--start", "é"} << first << "é"
                                 << "1" << QStringList{"Éclair"};
        QTest::newRow("end s") << QStringList{"--end", "s"} << last << "s"
                               << "1" << QStringList{"cats"};
        // A word shorter than the position is judged on its last letter, so "a" passes; by fails
        // because y is no vowel.
        QTest::newRow("2nd vowel")
            << QStringList{"--nth", "2", "--is", "vowel"} << nth << "[vowel]"
            << "2" << QStringList{"Banana", "cats", "CAT", "tea", "a", "lamp", "bird", "bed"};
        QTest::newRow("last consonant")
            << QStringList{"--nth", "last", "--is", "consonant"} << nth << "[consonant]"
            << "last" << QStringList{"cats", "CAT", "by", "lamp", "Ark", "bird", "bed", "Éclair"};
        // A single letter given to --is stands for itself, compared without regard to case.
        QTest::newRow("3rd r") << QStringList{"--nth", "3", "--is", "R"} << nth << "R"
                               << "3" << QStringList{"bird"};
        // tea, a and idea have fewer than five letters and pass on their last letter, a; apple and
        // the accented word have a vowel fifth.
        QTest::newRow("5th vowel, short words on their last")
            << QStringList{"--nth", "5", "--is", "vowel"} << nth << "[vowel]"
            << "5" << QStringList{"apple", "tea", "a", "idea", "Éclair"};
        // Length has no constraint of its own, so this row gives None and is checked only through
        // the program.
        QTest::newRow("length 3") << QStringList{"-l", "3"} << int(Constraint::None) << ""
                                  << "1" << QStringList{"CAT", "tea", "Ark", "bed"};
    }
    void constraints() {
        QFETCH(QStringList, arguments);
        QFETCH(int, constraint);
        QFETCH(QString, text);
        QFETCH(QString, position);
        QFETCH(QStringList, expected);
        // These runs read the default fourteen-word database.
        const WordsRun r = run(arguments << "-n"
                                         << "400"
                                         << "--seed"
                                         << "7");
        QCOMPARE(r.status, 0);
        QCOMPARE(distinct(r.out), QSet<QString>(expected.begin(), expected.end()));
        if (arguments.contains("-l")) return;  // length is the query's business, not the filter's
        // The row's text is passed in all three text places of Inputs.
        const word_filter::Inputs inputs{Constraint(constraint), text, text, text};
        for (const QString& word : kWords) {
            // Only the Fails verdict counts as rejecting a word; every other verdict counts as
            // passing.
            const bool passes = runVerdict(word, PositionChoice::fromChoice(position), inputs) !=
                                word_filter::Verdict::Fails;
            QVERIFY2(passes == expected.contains(word), qPrintable(word));
        }
    }

    void layouts_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("out");
        QTest::newRow("lines") << QStringList{"-n", "2"} << QByteArray("mcDonald\nmcDonald\n");
        // -u lowers the capital inside the word as well as raising the first character.
        QTest::newRow("upper") << QStringList{"-n", "1", "-u"} << QByteArray("Mcdonald\n");
        QTest::newRow("crlf") << QStringList{"-n", "2", "--crlf"}
                              << QByteArray("mcDonald\r\nmcDonald\r\n");
        QTest::newRow("spaces") << QStringList{"-n", "2", "--layout", "spaces"}
                                << QByteArray("mcDonald mcDonald\n");
        QTest::newRow("commas") << QStringList{"-n", "2", "--layout", "commas", "--crlf"}
                                << QByteArray("mcDonald,mcDonald\r\n");
        QTest::newRow("comma-spaces") << QStringList{"-n", "2", "--layout", "comma-spaces"}
                                      << QByteArray("mcDonald, mcDonald\n");
        QTest::newRow("separator")
            << QStringList{"-n", "2", "--separator", " - "} << QByteArray("mcDonald - mcDonald\n");
        // With the lines layout and no words, nothing at all is written; a one-line layout still
        // ends its empty line.
        QTest::newRow("none, lines") << QStringList{"-n", "0"} << QByteArray();
        QTest::newRow("none, one line")
            << QStringList{"-n", "0", "--layout", "commas"} << QByteArray("\n");
        // Output leaves in blocks of 128 KiB: here the first one fills up with the very last word,
        // and the separator after it must still be cut.
        QTest::newRow("streamed") << QStringList{"-n", "13108", "--separator", "--"}
                                  << QByteArray("mcDonald--").repeated(13108).chopped(2) + "\n";
    }
    void layouts() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, out);
        const WordsRun r = run(arguments, m_one);
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, out);
    }

    // The packed copy of the words gives what a walk of the rows gives, for any options, here
    // and on the shipped list; what it holds is what is read while it is current, and an edit
    // of the words by another program retires it.
    void packedCopy_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("plain") << QStringList{"-n", "50", "--seed", "3"};
        QTest::newRow("filters") << QStringList{"--start", "b",  "--min-length", "3",
                                                "-n",      "20", "--seed",       "4"};
        QTest::newRow("information") << QStringList{
            "--common", "--pos", "noun", "--pattern", "*e?", "-n", "20", "--seed", "5"};
        QTest::newRow("unique, upper") << QStringList{"--unique", "-u", "-n", "9", "--seed", "6"};
        QTest::newRow("unique") << QStringList{"--unique", "-n", "9", "--seed", "6"};
        QTest::newRow("upper alone") << QStringList{"-u", "-n", "20", "--seed", "13"};
        QTest::newRow("length alone") << QStringList{"-l", "3", "-n", "20", "--seed", "9"};
        QTest::newRow("start alone") << QStringList{"--start", "b", "-n", "20", "--seed", "11"};
        QTest::newRow("pattern alone")
            << QStringList{"--pattern", "?a*", "-n", "20", "--seed", "12"};
        QTest::newRow("common alone") << QStringList{"--common", "-n", "20", "--seed", "10"};
        QTest::newRow("lines of words") << QStringList{"--per-line", "3", "-n", "4", "--seed", "7"};
        QTest::newRow("definitions") << QStringList{"--define", "-n", "5", "--seed", "8"};
    }
    void packedCopy() {
        QFETCH(QStringList, arguments);
        // Both files are rebuilt for every data row, so no row sees another row's leftovers.
        const QString packed = m_dir.filePath("packed.mdb");
        const QString walked = m_dir.filePath("walked.mdb");
        QFile::remove(packed);
        QFile::remove(walked);
        // The packed file is m_info plus a pack and is compared with m_info itself, which has
        // none.
        QFile::copy(m_info, packed);
        addWordPack(packed);
        // The shipped list beside the built program is read through its pack; walked is a copy of
        // it with word_pack dropped, so it must be read row by row.
        const QString shipped = QFileInfo(TAMBREL_WORDS_PROGRAM).dir().filePath("dbWords.mdb");
        QFile::copy(shipped, walked);
        execOnWordDb(walked, "drop table word_pack");
        // Each pair puts a database read through its pack against the same words without one, and
        // the outputs must match byte for byte.
        for (const auto& [copy, rows] : {std::pair{packed, m_info}, std::pair{shipped, walked}}) {
            const WordsRun fromCopy = run(arguments, copy);
            QCOMPARE(fromCopy.status, 0);
            // Without this, two runs that both printed nothing would pass the comparison.
            QVERIFY(!fromCopy.out.isEmpty());
            QCOMPARE(fromCopy.out, run(arguments, rows).out);
        }
    }
    // Each spelling's words on the shipped list, and what a word spelt otherwise knows: its
    // American form's.
    void spellingsOnTheShippedList() {
        const QString shipped = QFileInfo(TAMBREL_WORDS_PROGRAM).dir().filePath("dbWords.mdb");
        // Every word that passes: as many as --available counts, none twice.
        const auto passing = [&](const char* spelling, const char* pattern) {
            const QStringList asked = {"--spelling", spelling, "--pattern", pattern};
            // The first line of --available reads "words: N"; the second space-separated field is
            // N.
            const QString count =
                QString::fromUtf8(run(QStringList(asked) << "--available", shipped).out)
                    .section('\n', 0, 0)
                    .section(' ', 1);
            // Asking for exactly as many unique words as pass makes the run print each passing
            // word once; if the count were off, the run would fail instead.
            return distinct(run(QStringList(asked) << "--unique"
                                                   << "-n" << count,
                                shipped)
                                .out);
        };
        QCOMPARE(passing("us", "colo*r"), (QSet<QString>{"color", "colonizer"}));
        QCOMPARE(passing("British", "colo*r"), (QSet<QString>{"colour", "coloniser"}));
        QCOMPARE(passing("gb", "organi?e"), QSet<QString>{"organise"});
        QCOMPARE(passing("gb-ize", "organi?e"), QSet<QString>{"organize"});
        QCOMPARE(passing("us", "cent??"), QSet<QString>{"center"});
        QCOMPARE(passing("ca", "cent??"), QSet<QString>{"centre"});
        const auto defined = [&](const char* spelling, const char* word) {
            const QByteArray line = run({"--spelling", spelling, "--pattern", word, "--define",
                                         "--pronounce", "-n", "1"},
                                        shipped)
                                        .out;
            // Keeps everything from the first tab on, dropping the word itself so that the two
            // spellings can be compared on the rest.
            return line.mid(line.indexOf('\t'));
        };
        QCOMPARE(defined("gb", "colour"), defined("us", "color"));
    }
    void packedCopyIsReadOnlyWhileCurrent() {
        const QString packed = m_dir.filePath("tampered.mdb");
        writeWordDb(packed, {"tea"});
        addWordPack(packed);
        // The pack alone is changed; if output came from the rows, it would still be lower case.
        execOnWordDb(packed, "update word_pack set words = upper(words)");
        QCOMPARE(run({"-n", "2"}, packed).out, QByteArray("TEA\nTEA\n"));
        // Changing the words table retires the pack, so the new row is drawn along with tea.
        execOnWordDb(packed, "insert into words values ('zebra')");
        QCOMPARE(run({"-n", "2", "--seed", "1"}, packed).out, QByteArray("zebra\ntea\n"));
    }

    void seedUniqueAndDefaultDatabase() {
        const QStringList seeded = {"-n", "6", "--seed", "42"};
        // A run with no --database reads the fourteen-word file.
        const WordsRun a = run(seeded);
        // The same words on any machine: the generator and the bounded draw are fixed.
        QCOMPARE(a.out, QByteArray("a\nbird\nbird\nidea\napple\nbird\n"));
        QCOMPARE(run(seeded).out, a.out);
        QVERIFY(run({"-n", "6", "--seed", "43"}).out != a.out);

        // Fourteen unique words from fourteen means every word appears exactly once.
        const WordsRun unique = run({"-n", "14", "--unique"});
        QCOMPARE(unique.out.count('\n'), 14);
        QCOMPARE(distinct(unique.out), QSet<QString>(kWords.begin(), kWords.end()));

        // Without --database the word database beside the program is read.
        QProcess beside;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // dbWords.mdb in that folder holds a single word, so seeing that word proves the file
        // beside the program was read.
        env.insert("TAMBREL_APP_DIR", m_dir.path());
        beside.setProcessEnvironment(env);
        // Started directly rather than through run, so no --database is added.
        beside.start(TAMBREL_WORDS_PROGRAM, {"-n", "1"});
        QVERIFY(beside.waitForFinished());
        QCOMPARE(beside.readAllStandardOutput(), QByteArray("mcDonald\n"));
    }

    void errors_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        const QString notDb = m_dir.filePath("not.mdb");
        // 4,096 bytes that are not a SQLite header, so the file opens but is refused as a
        // database.
        writeBytes(notDb, QByteArray(4096, 'x'));
        QTest::newRow("unknown") << QStringList{"--bogus"} << 2 << "Unknown option 'bogus'.";
        // Only whole option names count, as they always have; every refusal at once.
        QTest::newRow("start of a name")
            << QStringList{"--coun", "5"} << 2 << "Unknown option 'coun'.";
        // Every unknown option is named in one message, even with a valid -n after them.
        QTest::newRow("two unknown")
            << QStringList{"--bogus", "-x", "-n", "1"} << 2 << "Unknown options: bogus, x.";
        QTest::newRow("missing value") << QStringList{"--database", m_words, "--count"} << 2
                                       << "Missing value after '--count'.";
        // -un bundles -u and -n; n comes last, so it takes the next argument, and there is none.
        QTest::newRow("missing short value")
            << QStringList{"--database", m_words, "-un"} << 2 << "Missing value after '-n'.";
        QTest::newRow("value for a switch")
            << QStringList{"--crlf=1"} << 2 << "Unexpected value after '--crlf'.";
        // Each of these characters takes two UTF-16 units, yet the text is still two characters
        // and is refused.
        QTest::newRow("two beyond the first plane")
            << QStringList{"--end", QString::fromUtf8("𝒶𝒶")} << 2
            << QString::fromUtf8("--end: '𝒶𝒶' is not a single character");
        QTest::newRow("count") << QStringList{"-n", "2.5"} << 2
                               << "--count: '2.5' is not a whole number from 0 up";
        QTest::newRow("negative") << QStringList{"-n", "-1"} << 2
                                  << "--count: '-1' is not a whole number from 0 up";
        QTest::newRow("length") << QStringList{"-l", "x"} << 2
                                << "--length: 'x' is not a whole number from 0 up";
        QTest::newRow("letter") << QStringList{"--start", "ab"} << 2
                                << "--start: 'ab' is not a single character";
        QTest::newRow("is") << QStringList{"--nth", "2", "--is", "ab"} << 2
                            << "--is: 'ab' is not a single character";
        QTest::newRow("nth alone")
            << QStringList{"--nth", "2"} << 2 << "--nth and --is: each needs the other";
        QTest::newRow("nth 0") << QStringList{"--nth", "0", "--is", "a"} << 2
                               << "--nth: '0' is not 'last' or a number from 1 up";
        QTest::newRow("layout") << QStringList{"--layout", "tabs"} << 2
                                << "--layout: 'tabs' is not one of lines, spaces, commas, "
                                   "comma-spaces";
        QTest::newRow("layout and separator")
            << QStringList{"--layout", "spaces", "--separator", "x"} << 2
            << "--layout and --separator: choose one layout";
        QTest::newRow("output unnamed") << QStringList{"-o", ""} << 2 << "--output: no file named";
        QTest::newRow("database unnamed")
            << QStringList{"--database", ""} << 2 << "--database: no file named";
        QTest::newRow("argument") << QStringList{"extra"} << 2 << "'extra': unexpected argument";
        QTest::newRow("empty separator")
            << QStringList{"--separator", ""} << 2 << "--separator: must not be empty";
        // Usage errors end with status 2, and failures once the options are accepted end with
        // status 1.
        QTest::newRow("no database") << QStringList{"--database", "/nonexistent/w.mdb"} << 1
                                     << "/nonexistent/w.mdb: no such file";
        QTest::newRow("not a database")
            << QStringList{"--database", notDb} << 1 << notDb + ": file is not a database";
        QTest::newRow("no match") << QStringList{"--start", "z"} << 1
                                  << "no word matches the chosen options";
        // Fifteen distinct words are asked for, and only fourteen exist.
        QTest::newRow("unique") << QStringList{"-n", "15", "--unique"} << 1
                                << "--unique: 15 words asked for, only 14 pass the chosen options";
    }
    void errors() { checkFailure(m_words); }

    // The new options' bad values, and the options that need word information on a database
    // without it.
    void refusals_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        const QString none = m_words +
                             ": the word database has no word information (for "
                             "--level, --common, --pos, --define)";
        const QString defineLines = "--define: only with the lines layout, one word a line";
        QTest::newRow("empty pattern")
            << QStringList{"--pattern", ""} << 2 << "--pattern: must not be empty";
        // Zero, six, a word and a signed number are all refused, even though "+1" would read as 1.
        for (const char* level : {"0", "6", "x", "+1"})
            QTest::addRow("level %s", level)
                << QStringList{"--level", level} << 2
                << QString("--level: '%1' is not a level from 1 to 5").arg(level);
        QTest::newRow("pos") << QStringList{"--pos", "noun,nouns"} << 2
                             << "--pos: 'noun,nouns' is not a comma-separated list of noun, verb, "
                                "adjective, adverb, pronoun, preposition, conjunction, "
                                "determiner, interjection";
        QTest::newRow("min above max") << QStringList{"--min-length", "5", "--max-length", "3"} << 2
                                       << "--min-length: 5 is above --max-length 3";
        QTest::newRow("length and range") << QStringList{"-l", "3", "--max-length", "4"} << 2
                                          << "--length and --min-length/--max-length: choose one";
        QTest::newRow("min length") << QStringList{"--min-length", "-1"} << 2
                                    << "--min-length: '-1' is not a whole number from 0 up";
        QTest::newRow("per line 0") << QStringList{"--per-line", "0"} << 2
                                    << "--per-line: '0' is not a whole number from 1 up";
        QTest::newRow("define, commas")
            << QStringList{"--define", "--layout", "commas"} << 2 << defineLines;
        QTest::newRow("define, per line")
            << QStringList{"--define", "--per-line", "2"} << 2 << defineLines;
        QTest::newRow("second nth alone") << QStringList{"--nth", "1", "--is", "a", "--nth", "2"}
                                          << 2 << "--nth and --is: each needs the other";
        // Each option that needs word information fails with status 1 on the file that has none,
        // even when given in the "=value" form.
        for (const char* option : {"--level=1", "--common", "--pos=noun", "--define"})
            QTest::addRow("%s, no information", option) << QStringList{option} << 1 << none;
        // Refused before the file is read: no name, no sense 0.
        // What was typed, and the piece named.
        for (const auto& [asked, piece] : {std::pair{"", ""},
                                           {"fruit,", ""},
                                           {" .2", ".2"},
                                           {"fruit.0", "fruit.0"},
                                           {"fruit.", "fruit."}})
            QTest::addRow("kind of '%s'", asked)
                << QStringList{"--kind-of", asked} << 2
                << QString(
                       "--kind-of: '%1' is no noun, or no sense of one (NOUN, or NOUN.N for "
                       "its Nth sense from 1; comma-separated)")
                       .arg(piece);
        // A noun of blanks counts as empty: the message quotes it as ''.
        QTest::newRow("senses of nothing")
            << QStringList{"--senses", " "} << 2 << "--senses: a noun, please, not ''";
        for (const char* option : {"--kind-of=fruit", "--senses=fruit"})
            QTest::addRow("%s, no kinds", option)
                << QStringList{option} << 1
                << m_words +
                       ": the word database does not know what kind of thing its words are (for "
                       "--kind-of, --senses)";
        // Five words a line over three lines is fifteen distinct words, one more than pass.
        QTest::newRow("unique lines") << QStringList{"--per-line", "5", "-n", "3", "--unique"} << 1
                                      << "--unique: 15 words asked for, only 14 pass the chosen "
                                         "options";
    }
    void refusals() { checkFailure(m_words); }

    void fullDiskAndClosedPipe() {
        if (!TAMBREL_POSIX) QSKIP("POSIX by nature: /dev/full, and head at the end of a pipe");
        QProcess full;
        // Every write to /dev/full fails with no space left, and the run must report it with
        // status 1.
        full.setStandardOutputFile("/dev/full");
        const WordsRun r = run({"-n", "10"}, {}, &full);
        QCOMPARE(r.status, 1);
        QCOMPARE(r.err, QString("tambrel-words: standard output: No space left on device\n"));

        // A reader that stops reading ends the run quietly, however many words were asked for.
        QProcess words, head;
        // head exits after five bytes, so the program's later writes go to a closed pipe; it must
        // still exit with status 0 and print nothing, instead of running for its hundred thousand
        // million words.
        words.setStandardOutputProcess(&head);
        head.start("head", {"-c", "5"});
        words.start(TAMBREL_WORDS_PROGRAM, {"-n", "100000000000", "--database", m_words});
        QVERIFY(words.waitForFinished(30000));
        QCOMPARE(words.exitCode(), 0);
        QCOMPARE(words.readAllStandardError(), QByteArray());
        QVERIFY(head.waitForFinished());
    }

    // Short of memory, a run fails with a message, at whatever point the memory runs out, and
    // never aborts. From the least memory the program starts in, each limit stops the run
    // somewhere else; none may end it by a signal.
    void outOfMemory() {
#if defined(_WIN32)
        QSKIP("POSIX by nature: a limit on a process's address space");
#elif defined(__SANITIZE_ADDRESS__)
        QSKIP("the address sanitizer's shadow memory does not fit under such a limit");
#else
        const auto limited = [this](rlim_t kib, const QStringList& arguments) {
            QProcess process;
            // Runs in the child before the program starts and caps its address space, both soft
            // and hard limits, at kib KiB.
            process.setChildProcessModifier([kib] {
                const rlimit limit{kib * 1024, kib * 1024};
                setrlimit(RLIMIT_AS, &limit);
            });
            return run(arguments, {}, &process);
        };
        rlim_t least = 1024;
        while (least < 64 * 1024 && limited(least, {"--version"}).status != 0) least += 256;
        int refused = 0;
        // Sixty-five limits from that point up to 16 MiB more, each catching the run at a
        // different allocation.
        for (rlim_t kib = least; kib <= least + 16 * 1024; kib += 256) {
            const WordsRun r = limited(kib, {"-n", "3", "--pattern", "*a*"});
            // SQLite, short of memory, may fail with words of its own.
            QVERIFY2(
                r.status == 0 || (r.status == 1 && r.err.startsWith("tambrel-words: ") &&
                                  r.err.count('\n') == 1),
                qPrintable(QString("%1 KiB: status %2, %3").arg(kib).arg(r.status).arg(r.err)));
            // Counts the runs that failed in the program's own allocations with its own message
            // rather than through SQLite.
            refused += r.err == "tambrel-words: out of memory\n";
        }
        // The limits reach the program's own allocations, not only the loading of its libraries.
        QVERIFY(refused > 0);
#endif
    }

    void helpVersionAndLibraries() {
        const QByteArray help = run({"--help"}).out;
        // The short form of --nth must show both its values.
        QVERIFY(help.contains("--nth <N|last>"));
        // An option left out of --help is one nobody finds without reading the manual page.
        for (const char* option :
             {"--syllables <N>", "--min-syllables <N>", "--max-syllables <N>", "--stress <P>",
              "--rhymes-with <WORD>", "--topic <LIST>", "--topics ", "--pronounce ",
              "--spelling <NAME>", "--kind-of <LIST>", "--senses <NOUN>"})
            QVERIFY2(help.contains(option), option);
        // The program links no Qt, so there are no Qt options to list; --help-all is kept for
        // scripts that use it.
        QVERIFY2(!help.contains("Qt"), help.constData());
        // --help-all gives the same text as --help, byte for byte.
        QCOMPARE(run({"--help-all"}).out, help);
        QVERIFY(run({"--version"}).out.startsWith("tambrel-words "));
        if (!TAMBREL_POSIX) QSKIP("POSIX by nature: the libraries an ELF program needs");
        QProcess readelf;
        // readelf -d lists the program's dynamic section, including the libraries it needs.
        readelf.start("readelf", {"-d", TAMBREL_WORDS_PROGRAM});
        QVERIFY(readelf.waitForFinished());
        const QByteArray needed = readelf.readAllStandardOutput();
        // The word core is plain C++: SQLite and utf8proc, no Qt library at all.
        QVERIFY(needed.contains("libsqlite3"));
        QVERIFY(needed.contains("libutf8proc"));
        QVERIFY(!needed.contains("libQt6"));
    }
};

QTEST_GUILESS_MAIN(TestTambrelWords)
#include "tst_tambrel_words.moc"
