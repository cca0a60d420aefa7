/*
 * Checks the word list the build ships in dbWords.mdb, under the folder named by TAMBREL_APP_DIR,
 * against the rules it is made by. initTestCase loads every shown word once into m_words, and each
 * later test only reads that set. The tests check spelling, absence from scowl's abbreviation,
 * contraction and numeral lists and from an offensive-word list, the level, parts and definitions
 * found for each word, and the match with data/words.txt. The last test reruns each data-making
 * tool into a temporary folder and compares what it writes with the committed files.
 */
#include "TestFiles.h"
#include "TestWordDb.h"
#include "generation/RunQuery.h"
#include "results/WordDetails.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

// The word list as the build ships it, checked against the rules it is made by.
namespace {
// Gives an empty list when the file cannot be opened, which the callers' emptiness and size checks
// turn into a failure; SkipEmptyParts also drops blank lines and the empty tail after a final
// newline.
QStringList linesOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

// Keeps the candidates' order and any repeats, so comparing the result with the examples passes
// only if every example is found.
QStringList foundIn(const QSet<QString>& words, const QStringList& candidates) {
    QStringList found;
    for (const QString& word : candidates)
        if (words.contains(word)) found << word;
    return found;
}
}  // namespace

class TestWordList : public QObject {
    Q_OBJECT

    QSet<QString> m_words;

private Q_SLOTS:
    void initTestCase() {
        RunQuery db;
        db.open(qEnvironmentVariable("TAMBREL_APP_DIR") + "/dbWords.mdb");
        db.query(RunQuery::queryAll());
        const QStringList all = shownWords(db.words());
        m_words = QSet<QString>(all.begin(), all.end());
        // The floor of 50000 catches an empty or cut-short database; on failure the message shows
        // the count that was found.
        QVERIFY2(m_words.size() > 50000, qPrintable(QString::number(m_words.size())));
    }

    // A word fails if it holds anything but lower-case letters, such as a capital, digit, hyphen
    // or apostrophe, or if it is one letter other than "a": "x" fails and "a" passes. Failures are
    // gathered first so the message names them all.
    void holdsLowerCaseWordsWithTheExamples() {
        static const QRegularExpression letters(QStringLiteral("^\\p{Ll}+$"));
        QStringList bad;
        for (const QString& word : std::as_const(m_words))
            if (!letters.match(word).hasMatch() || (word.size() == 1 && word != "a")) bad << word;
        QVERIFY2(bad.isEmpty(), qPrintable(bad.join(' ')));
        const QStringList examples{"apple", "banana", "cats", "tea", "by",    "a",
                                   "lamp",  "idea",   "bird", "bed", "orange"};
        QCOMPARE(foundIn(m_words, examples), examples);
    }

    void holdsNothingScowlListsAsAbbreviationContractionOrNumeral_data() {
        QTest::addColumn<QString>("lists");
        QTest::newRow("abbreviations") << "*-abbreviations.*";
        QTest::newRow("contractions") << "*-contractions.*";
        QTest::newRow("roman numerals") << "special-roman-numerals.*";
    }
    void holdsNothingScowlListsAsAbbreviationContractionOrNumeral() {
        QFETCH(QString, lists);
        const QDir scowl(QStringLiteral("/usr/share/dict/scowl"));
        QStringList entries;
        for (const QString& name : scowl.entryList({lists}, QDir::Files))
            entries << linesOf(scowl.filePath(name));
        // Fails when no file matches the row's pattern or the matched files hold no lines, so a
        // missing scowl folder cannot pass as an empty result.
        QVERIFY2(!entries.isEmpty(), "scowl's lists are missing: run scripts/bootstrap");
        const QStringList found = foundIn(m_words, entries);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(' ')));
    }

    // Every word has a level; nearly every word, and the common ones almost all, a part of
    // speech with its definition, also an inflected word ("alders") and a function word.
    void knowsWhatItsWordsAre() {
        WordInfoReader reader;
        QVERIFY(reader.open(qEnvironmentVariable("TAMBREL_APP_DIR") + "/dbWords.mdb"));
        // Both counts are indexed by level directly, hence kHighestLevel + 1 slots.
        QList<int> words(word_info::kHighestLevel + 1), known(word_info::kHighestLevel + 1);
        for (const QString& word : std::as_const(m_words)) {
            const std::optional<WordInfo> info = reader.find(word);
            // QVERIFY2 returns from the test on failure, so the lines after it run only for a word
            // that has information and a level of at least kLowestLevel.
            QVERIFY2(info && info->level >= word_info::kLowestLevel, qPrintable(word));
            ++words[info->level];
            // A word counts as known when it has at least one part of speech and exactly one
            // definition per part.
            if (!info->parts.isEmpty() && info->definitions.size() == info->parts.size())
                ++known[info->level];
        }
        for (int level = word_info::kLowestLevel; level <= word_info::kHighestLevel; ++level)
            QVERIFY2(words[level] > 1000, qPrintable(QString::number(level)));
        // Known words over all words across levels from..to inclusive, computed in double so the
        // division is not integer: 19850 known of 20000 gives 0.9925.
        const auto share = [&](int from, int to) {
            double part = 0, whole = 0;
            for (int level = from; level <= to; ++level)
                part += known[level], whole += words[level];
            return part / whole;
        };
        QVERIFY2(share(1, 5) >= 0.95, qPrintable(QString::number(share(1, 5))));
        QVERIFY2(share(1, 2) >= 0.99, qPrintable(QString::number(share(1, 2))));
        // Only the first 16 characters of the first definition are compared, so the text after the
        // colon may change.
        QCOMPARE(reader.find("alders")->definitions.value(0).left(16), "plural of alder:");
        QCOMPARE(reader.find("the")->parts.value(0), "determiner");
        // Table `words` beside it holds the list as it is.
        const QStringList list = linesOf(TAMBREL_SOURCE_DIR "/data/words.txt");
        // Compared as sets, so the order of words.txt and any repeated lines in it do not matter.
        QCOMPARE(m_words, QSet<QString>(list.begin(), list.end()));
    }

    void holdsNoWordTheFilterRatesLikelyOffensive() {
        const QStringList offensive =
            linesOf(TAMBREL_SOURCE_DIR "/tests/unit/data/offensive-words.txt");
        // A list under 1000 lines, including the empty list a missing file gives, fails before any
        // word is checked.
        QVERIFY(offensive.size() > 1000);
        const QStringList found = foundIn(m_words, offensive);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(' ')));
    }

    // The committed word information, sounds and topics are what their tools make of Debian's
    // data and the committed dictionary, byte for byte. "@" stands for the folder the tool
    // writes into.
    void committedDataIsWhatItsToolMakes_data() {
        // The rows chain: the sounds row reads the committed word-info.tsv and letter-sounds.txt
        // that other rows rebuild, so each tool is checked against committed inputs, not against
        // the others' fresh output.
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("made");
        const QString data = TAMBREL_SOURCE_DIR "/data/";
        QTest::addRow("word information")
            << MAKE_WORD_INFO_PROGRAM
            << QStringList{"/usr/share/wordnet", "/usr/share/dict/scowl", data + "words.txt",
                           data + "function-words.tsv", "@/word-info.tsv"}
            << QStringList{"word-info.tsv"};
        QTest::addRow("sounds and topics")
            << MAKE_WORD_SOUNDS_PROGRAM
            << QStringList{data + "cmudict-0.7b.txt",      data + "letter-sounds.txt",
                           "/usr/share/wordnet",           data + "words.txt",
                           data + "word-info.tsv",         data + "topic-overrides.tsv",
                           "@/word-sounds.tsv",
                           "@/sounds-beyond-list.tsv"}
            << QStringList{"word-sounds.tsv", "sounds-beyond-list.tsv"};
        QTest::addRow("kinds") << MAKE_WORD_KINDS_PROGRAM
                               << QStringList{"/usr/share/wordnet",
                                              data + "words.txt",
                                              data + "function-words.tsv",
                                              data + "kind-corrections.tsv",
                                              "@/kind-senses.tsv",
                                              "@/word-kinds.tsv"}
                               << QStringList{"kind-senses.tsv", "word-kinds.tsv"};
        QTest::addRow("letter-to-sound rules")
            << MAKE_LETTER_SOUNDS_PROGRAM
            << QStringList{"/usr/share/festival/dicts/cmu/cmu_lts_rules.scm", "@/letter-sounds.txt"}
            << QStringList{"letter-sounds.txt"};
    }
    void committedDataIsWhatItsToolMakes() {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, made);
        QTemporaryDir dir;
        // Every "@" in every argument becomes the temporary folder, which QTemporaryDir removes
        // when the test ends.
        arguments.replaceInStrings(QStringLiteral("@"), dir.path());
        QProcess tool;
        tool.start(program, arguments);
        // Waits at most 600000 ms, ten minutes; a tool that fails to start or runs longer fails
        // the test.
        QVERIFY(tool.waitForFinished(600000));
        QVERIFY2(tool.exitCode() == 0, tool.readAllStandardError().constData());
        for (const QString& name : made) {
            const QString committedFile = TAMBREL_SOURCE_DIR "/data/" + name;
            const QStringList committed = linesOf(committedFile);
            const QStringList lines = linesOf(dir.filePath(name));
            // Comparing the count and then each line makes a failure show the first line that
            // differs; since linesOf drops empty lines, the comparison of contents that follows is
            // what checks the files whole.
            QCOMPARE(lines.size(), committed.size());
            for (qsizetype i = 0; i < lines.size(); ++i) QCOMPARE(lines[i], committed[i]);
            QCOMPARE(contents(dir.filePath(name)), contents(committedFile));
        }
    }
};

QTEST_APPLESS_MAIN(TestWordList)
#include "tst_word_list.moc"
