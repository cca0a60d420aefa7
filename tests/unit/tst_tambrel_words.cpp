// tambrel-words as a user runs it: the built program, over small word databases, a fixed seed.
#include "TestFiles.h"
#include "TestWordDb.h"
#include "cli/IndexDraw.h"
#include "generation/LetterPosition.h"
#include "generation/WordFilter.h"

#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using word_filter::Constraint;

namespace {

const QStringList kWords = {"apple", "Banana", "cats", "CAT",  "tea",    "by",  "a",
                            "lamp",  "idea",   "Ark",  "bird", "orange", "bed", "Éclair"};

// Hands out the outputs it is given, in turn, in place of the Mersenne Twister.
struct ScriptedEngine {
    QList<quint64>* outputs;
    std::uint64_t operator()() { return outputs->takeFirst(); }
};

struct Run {
    int status = -1;
    QByteArray out;
    QString err;
};

}  // namespace

class TestTambrelWords : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_words;  // the fourteen words above
    QString m_one;    // the single word mcDonald

    Run run(QStringList arguments, const QString& database = {}, QProcess* process = nullptr) {
        QProcess own;
        QProcess& p = process ? *process : own;
        if (!arguments.contains("--database"))
            arguments << "--database" << (database.isEmpty() ? m_words : database);
        p.start(TAMBREL_WORDS_PROGRAM, arguments);
        p.waitForFinished(60000);
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                p.readAllStandardOutput(), QString::fromLocal8Bit(p.readAllStandardError())};
    }
    QSet<QString> distinct(const QByteArray& out) {
        const QStringList lines = QString::fromUtf8(out).split('\n', Qt::SkipEmptyParts);
        return QSet<QString>(lines.begin(), lines.end());
    }

private Q_SLOTS:
    void initTestCase() {
        m_words = m_dir.filePath("words.mdb");
        m_one = m_dir.filePath("dbWords.mdb");
        writeWordDb(m_words, kWords);
        writeWordDb(m_one, {"mcDonald"});
    }

    // The window's meanings: the same cases give the same verdicts as its WordFilter.
    void constraints_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("constraint");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QStringList>("expected");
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
        QTest::newRow("2nd vowel")
            << QStringList{"--nth", "2", "--is", "vowel"} << nth << "[vowel]"
            << "2" << QStringList{"Banana", "cats", "CAT", "tea", "a", "lamp", "bird", "bed"};
        QTest::newRow("last consonant")
            << QStringList{"--nth", "last", "--is", "consonant"} << nth << "[consonant]"
            << "last" << QStringList{"cats", "CAT", "by", "lamp", "Ark", "bird", "bed", "Éclair"};
        QTest::newRow("3rd r") << QStringList{"--nth", "3", "--is", "R"} << nth << "R"
                               << "3" << QStringList{"bird"};
        QTest::newRow("5th vowel, short words on their last")
            << QStringList{"--nth", "5", "--is", "vowel"} << nth << "[vowel]"
            << "5" << QStringList{"apple", "tea", "a", "idea", "Éclair"};
        QTest::newRow("length 3") << QStringList{"-l", "3"} << int(Constraint::None) << ""
                                  << "1" << QStringList{"CAT", "tea", "Ark", "bed"};
    }
    void constraints() {
        QFETCH(QStringList, arguments);
        QFETCH(int, constraint);
        QFETCH(QString, text);
        QFETCH(QString, position);
        QFETCH(QStringList, expected);
        const Run r = run(arguments << "-n"
                                    << "400"
                                    << "--seed"
                                    << "7");
        QCOMPARE(r.status, 0);
        QCOMPARE(distinct(r.out), QSet<QString>(expected.begin(), expected.end()));
        if (arguments.contains("-l")) return;  // length is the query's business, not the filter's
        const word_filter::Inputs inputs{Constraint(constraint), text, text, text};
        for (const QString& word : kWords) {
            const bool passes = word_filter::test(word, LetterPosition::fromChoice(position),
                                                  inputs) != word_filter::Verdict::Fails;
            QVERIFY2(passes == expected.contains(word), qPrintable(word));
        }
    }

    void layouts_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("out");
        QTest::newRow("lines") << QStringList{"-n", "2"} << QByteArray("mcDonald\nmcDonald\n");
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
        const Run r = run(arguments, m_one);
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, out);
    }

    void seedUniqueAndOutput() {
        const QStringList seeded = {"-n", "6", "--seed", "42"};
        const Run a = run(seeded);
        // The same words on any machine: the generator and the bounded draw are fixed.
        QCOMPARE(a.out, QByteArray("a\nbird\nbird\nidea\napple\nbird\n"));
        QCOMPARE(run(seeded).out, a.out);
        QVERIFY(run({"-n", "6", "--seed", "43"}).out != a.out);

        const Run unique = run({"-n", "14", "--unique"});
        QCOMPARE(unique.out.count('\n'), 14);
        QCOMPARE(distinct(unique.out), QSet<QString>(kWords.begin(), kWords.end()));

        // An existing longer file is replaced by exactly the new words.
        const QString file = m_dir.filePath("out.txt");
        QVERIFY(writeBytes(file, QByteArray(200, 'x')));
        QCOMPARE(run(QStringList(seeded) << "-o" << file).out, QByteArray());
        QCOMPARE(contents(file), a.out);
        // A failed run leaves the old file as it was.
        QCOMPARE(run({"--start", "z", "-o", file}).status, 1);
        QCOMPARE(contents(file), a.out);

        // Without --database the word database beside the program is read.
        QProcess beside;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TAMBREL_APP_DIR", m_dir.path());
        beside.setProcessEnvironment(env);
        beside.start(TAMBREL_WORDS_PROGRAM, {"-n", "1"});
        QVERIFY(beside.waitForFinished());
        QCOMPARE(beside.readAllStandardOutput(), QByteArray("mcDonald\n"));
    }

    // Each engine output gives its low half first; a half whose product with n has a low word
    // below 2^32 mod n is thrown away.
    void boundedDraw_data() {
        QTest::addColumn<quint32>("n");
        QTest::addColumn<QList<quint64>>("outputs");
        QTest::addColumn<QList<quint32>>("expected");
        QTest::newRow("small n") << 6u << QList<quint64>{0x80000000'40000000, 0xFFFFFFFF}
                                 << QList<quint32>{1, 5};
        QTest::newRow("large n") << 0xC0000000u << QList<quint64>{0xFFFFFFFF'00000000}
                                 << QList<quint32>{0xBFFFFFFF};
        QTest::newRow("largest n")
            << 0xFFFFFFFFu << QList<quint64>{0xFFFFFFFF'00000000} << QList<quint32>{0xFFFFFFFE};
    }
    void boundedDraw() {
        QFETCH(quint32, n);
        QFETCH(QList<quint64>, outputs);
        QFETCH(QList<quint32>, expected);
        BasicIndexDraw<ScriptedEngine> draw(ScriptedEngine{&outputs});
        QList<quint32> drawn;
        for (qsizetype i = 0; i < expected.size(); ++i) drawn.append(draw.below(n));
        QCOMPARE(drawn, expected);
        QVERIFY(outputs.isEmpty());
    }

    void errors_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        const QString notDb = m_dir.filePath("not.mdb");
        writeBytes(notDb, QByteArray(4096, 'x'));
        QTest::newRow("unknown") << QStringList{"--bogus"} << 2 << "Unknown option 'bogus'.";
        QTest::newRow("two constraints") << QStringList{"--start", "a", "--end", "b"} << 2
                                         << "--start and --end: choose one constraint";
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
        QTest::newRow("no database") << QStringList{"--database", "/nonexistent/w.mdb"} << 1
                                     << "/nonexistent/w.mdb: no such file";
        QTest::newRow("not a database")
            << QStringList{"--database", notDb} << 1 << notDb + ": file is not a database";
        QTest::newRow("no match") << QStringList{"--start", "z"} << 1
                                  << "no word matches the chosen options";
        QTest::newRow("unique") << QStringList{"-n", "15", "--unique"} << 1
                                << "--unique: 15 words asked for, only 14 pass the chosen options";
        QTest::newRow("folder") << QStringList{"-o", "/nonexistent/out.txt"} << 1
                                << "/nonexistent/out.txt: No such file or directory";
    }
    void errors() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, message);
        const Run r = run(arguments);
        QCOMPARE(r.err, "tambrel-words: " + message + "\n");
        QCOMPARE(r.status, status);
        QCOMPARE(r.out, QByteArray());
    }

    void fullDiskAndClosedPipe() {
        QProcess full;
        full.setStandardOutputFile("/dev/full");
        const Run r = run({"-n", "10"}, {}, &full);
        QCOMPARE(r.status, 1);
        QCOMPARE(r.err, QString("tambrel-words: standard output: No space left on device\n"));

        // A reader that stops reading ends the run quietly, however many words were asked for.
        QProcess words, head;
        words.setStandardOutputProcess(&head);
        head.start("head", {"-c", "5"});
        words.start(TAMBREL_WORDS_PROGRAM, {"-n", "100000000000", "--database", m_words});
        QVERIFY(words.waitForFinished(30000));
        QCOMPARE(words.exitCode(), 0);
        QCOMPARE(words.readAllStandardError(), QByteArray());
        QVERIFY(head.waitForFinished());
    }

    void helpVersionAndLibraries() {
        QVERIFY(run({"--help"}).out.contains("--nth <N|last>"));
        QVERIFY(run({"--version"}).out.startsWith("tambrel-words "));
        QProcess readelf;
        readelf.start("readelf", {"-d", TAMBREL_WORDS_PROGRAM});
        QVERIFY(readelf.waitForFinished());
        const QByteArray needed = readelf.readAllStandardOutput();
        QVERIFY(needed.contains("libQt6Core"));
        QVERIFY(!needed.contains("libQt6Gui"));
        QVERIFY(!needed.contains("libQt6Widgets"));
    }
};

QTEST_GUILESS_MAIN(TestTambrelWords)
#include "tst_tambrel_words.moc"
