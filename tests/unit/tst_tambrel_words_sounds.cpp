// tambrel-words by sound and topic, as a user runs it: the built program over a small database
// whose words' sounds and topics the test wrote itself (with and without the packed copy), and
// the checks a user would make by ear on the shipped database.
#include "TambrelWordsRun.h"
#include "TestWordDb.h"

#include <QDir>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QStringList kWords = {"cat",   "hat",  "acrobat", "what", "banana", "read",
                            "bed",   "seed", "dogs",    "dog",  "orange", "Éclair",
                            "about", "vat",  "animal",  "food", "fruit"};

// Lexicographer files (WordNet's numbers) as topic bits.
constexpr quint64 bit(int file) {
    return quint64{1} << file;
}
constexpr quint64 kAnimal = bit(5), kArtifact = bit(6), kFood = bit(13), kPerson = bit(18),
                  kPlant = bit(20), kCognition = bit(31), kMotion = bit(38);

const QList<TestWordSound> kSounds = {
    {"cat", "k ae1 t", kAnimal},
    {"hat", "hh ae1 t", kArtifact},
    // A secondary stress starts a rhyme: "acrobat" rhymes with "cat"; it is 1 0 2.
    {"acrobat", "ae1 . k r ax0 . b ae2 t", kPerson},
    {"what", "w ah1 t", 0},
    {"banana", "b ax0 . n ae1 . n ax0", kFood | kPlant},
    {"read", "r eh1 d;r iy1 d", kCognition},
    {"bed", "b eh1 d", kArtifact},
    {"seed", "s iy1 d", kPlant},
    {"dogs", "d ao1 g z", kAnimal | kMotion},
    {"dog", "d ao1 g", kAnimal | kMotion},
    {"orange", "ao1 . r ax0 n jh", kFood},
    {"Éclair", "ey0 . k l eh1 r", kFood},
    // Rhymes with "cat" said one way, has three syllables said the other: one pronunciation
    // must meet every criterion.
    {"vat", "v ae1 t;v iy1 . ey1 . t iy1", 0},
    // Nouns to ask for kinds by, said no way at all.
    {"animal", "", 0},
    {"food", "", 0},
    {"fruit", "", 0},
};

// A tree of kinds, numbered from 1 as listed: a cat is a feline, a carnivore and an animal; a
// banana is a fruit and a food. "food" names no kind first and the food second.
const QList<TestKindSense> kTree = {
    {"entity", {}},     {"organism", {1}},
    {"animal", {2}},    {"food", {1}, "any substance that can be eaten"},
    {"fruit", {4}},     {"feline", {7}},
    {"carnivore", {3}},
};
const QList<TestWordKinds> kKinds = {
    {"cat", {6}},         {"dog", {3}},       {"dogs", {3}}, {"banana", {5}},
    {"orange", {5}},      {"Éclair", {4}},    {"seed", {2}}, {"animal", {}, {3, 5}},
    {"food", {}, {0, 4}}, {"fruit", {}, {5}},
};

}  // namespace

class TestTambrelWordsSounds : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_plain, m_packed, m_none;

    static QSet<QString> lines(const QByteArray& out) {
        const QStringList all = QString::fromUtf8(out).split('\n', Qt::SkipEmptyParts);
        return QSet<QString>(all.begin(), all.end());
    }
    static QString shipped() { return qEnvironmentVariable("TAMBREL_APP_DIR") + "/dbWords.mdb"; }
    // Every word of the shipped database that passes, each once.
    static QSet<QString> everyWord(const QStringList& arguments) {
        const QStringList on = QStringList(arguments) << "--database" << shipped();
        const QByteArray count = runTambrelWords(QStringList(on) << "--available").out;
        const QString n = QString::fromUtf8(count).section('\n', 0, 0).section(' ', 1);
        return lines(runTambrelWords(QStringList(on) << "--unique"
                                                     << "-n" << n)
                         .out);
    }

private Q_SLOTS:
    void initTestCase() {
        m_plain = m_dir.filePath("sounds.mdb");
        m_packed = m_dir.filePath("sounds-packed.mdb");
        m_none = m_dir.filePath("no-sounds.mdb");
        for (const QString& path : {m_plain, m_packed, m_none}) writeWordDb(path, kWords);
        for (const QString& path : {m_plain, m_packed}) {
            addWordSounds(path, kSounds, {{"gnat", "n ae1 t"}});
            addWordKinds(path, kTree, kKinds);
            // Known as typed, but said only in lower case.
            addWordInfo(path, {{"Bed", 1, "noun", "a place to sleep"},
                               {"food", 1, "noun", "what is eaten"},
                               {"fruit", 1, "noun", "the sweet part of a plant"}});
        }
        addWordPack(m_packed);
        // Information but no sounds: the file opens for a word's lookup and still has none.
        addWordInfo(m_none, {{"cat", 1, "noun", "a small animal"}});
        addWordPack(m_none);
    }

    // Which words pass, from the rows and from the packed copy alike.
    void filters_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("note");  // on standard error, after "tambrel-words: "
        QTest::newRow("rhymes, itself left out")
            << QStringList{"--rhymes-with", "cat"} << QStringList{"hat", "acrobat", "vat"} << "";
        QTest::newRow("rhymes, as typed")
            << QStringList{"--rhymes-with", "CAT"} << QStringList{"hat", "acrobat", "vat"} << "";
        QTest::newRow("rhymes, said in lower case")
            << QStringList{"--rhymes-with", "Bed"} << QStringList{"read"} << "";
        QTest::newRow("rhymes, any pronunciation")
            << QStringList{"--rhymes-with", "bed"} << QStringList{"read"} << "";
        QTest::newRow("rhymes, a word beyond the list")
            << QStringList{"--rhymes-with", "Gnat"} << QStringList{"cat", "hat", "acrobat", "vat"}
            << "'Gnat' is not in the word list; the pronouncing dictionary says /ˈnæt/\n";
        QTest::newRow("rhymes, one pronunciation meets all")
            << QStringList{"--rhymes-with", "hat", "--syllables", "1"} << QStringList{"cat", "vat"}
            << "";
        QTest::newRow("three syllables, one pronunciation")
            << QStringList{"--syllables", "3", "--rhymes-with", "hat"} << QStringList{"acrobat"}
            << "";
        QTest::newRow("syllables")
            << QStringList{"--syllables", "3"} << QStringList{"acrobat", "banana", "vat"} << "";
        QTest::newRow("at least two")
            << QStringList{"--min-syllables", "2"}
            << QStringList{"acrobat", "banana", "orange", "Éclair", "vat"} << "";
        QTest::newRow("at most one")
            << QStringList{"--max-syllables", "1"}
            << QStringList{"cat", "hat", "what", "read", "bed", "seed", "dogs", "dog", "vat"} << "";
        QTest::newRow("two to three") << QStringList{"--min-syllables", "2", "--max-syllables", "2"}
                                      << QStringList{"orange", "Éclair"} << "";
        QTest::newRow("iambic") << QStringList{"--stress", "01"} << QStringList{"Éclair"} << "";
        QTest::newRow("stress, secondary read as stressed")
            << QStringList{"--stress", "101"} << QStringList{"acrobat"} << "";
        QTest::newRow("stress, secondary read as unstressed")
            << QStringList{"--stress", "100"} << QStringList{"acrobat"} << "";
        QTest::newRow("stress, secondary asked for")
            << QStringList{"--stress", "102"} << QStringList{"acrobat"} << "";
        QTest::newRow("stress 010")
            << QStringList{"--stress", "010"} << QStringList{"banana"} << "";
        QTest::newRow("stress, every syllable")
            << QStringList{"--stress", "111"} << QStringList{"vat"} << "";
        QTest::newRow("animals") << QStringList{"--topic", "animal"}
                                 << QStringList{"cat", "dogs", "dog"} << "";
        QTest::newRow("a verb's topic by its name")
            << QStringList{"--topic", "motion"} << QStringList{"dogs", "dog"} << "";
        QTest::newRow("any of two, any case")
            << QStringList{"--topic", " Food ,plant"}
            << QStringList{"banana", "orange", "Éclair", "seed"} << "";
        QTest::newRow("a verb's topic by its part")
            << QStringList{"--topic", "verb.cognition"} << QStringList{"read"} << "";
        QTest::newRow("with the other filters")
            << QStringList{"--topic", "artifact", "--start", "b"} << QStringList{"bed"} << "";
        // A cat is a kind of animal through feline: every level of the tree counts.
        QTest::newRow("kinds, however far below")
            << QStringList{"--kind-of", "animal"} << QStringList{"cat", "dogs", "dog"} << "";
        QTest::newRow("kinds, a noun's second sense")
            << QStringList{"--kind-of", "food.2"} << QStringList{"banana", "orange", "Éclair"}
            << "";
        QTest::newRow("kinds, any of two, any case")
            << QStringList{"--kind-of", " Fruit ,animal.1"}
            << QStringList{"banana", "orange", "cat", "dogs", "dog"} << "";
        QTest::newRow("kinds, with the other filters")
            << QStringList{"--kind-of", "animal", "--start", "d", "--syllables", "1"}
            << QStringList{"dogs", "dog"} << "";
    }
    void filters() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, expected);
        QFETCH(QString, note);
        for (const QString& database : {m_plain, m_packed}) {
            const WordsRun r = runTambrelWords(QStringList(arguments) << "-n"
                                                                      << "300"
                                                                      << "--seed"
                                                                      << "5"
                                                                      << "--database" << database);
            QCOMPARE(r.err, note.isEmpty() ? QString() : "tambrel-words: " + note);
            QCOMPARE(r.status, 0);
            QCOMPARE(lines(r.out), QSet<QString>(expected.begin(), expected.end()));
        }
    }

    // Pronunciations after the words, and the topics with their counts.
    void outputs_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("out");
        QTest::newRow("pronounce") << QStringList{"--pronounce", "--pattern", "banana", "-n", "1"}
                                   << QByteArray("banana\t3\t/bəˈnæ.nə/\n");
        QTest::newRow("pronounce, secondary stress, upper, crlf")
            << QStringList{"--pronounce", "--pattern", "acrobat", "-n", "1", "-u", "--crlf"}
            << QByteArray("Acrobat\t3\t/ˈæ.krəˌbæt/\r\n");
        QTest::newRow("pronounce, the first of two")
            << QStringList{"--pronounce", "--pattern", "read", "-n", "1"}
            << QByteArray("read\t1\t/ˈrɛd/\n");
        QTest::newRow("pronounce, not known")
            << QStringList{"--pronounce", "--pattern", "about", "-n", "1"}
            << QByteArray("about\t\t\n");
        // Numbered as --kind-of takes them: the noun's own definition first, then the one
        // stored with the sense, else that of the listed noun whose first sense it is, else
        // what it is a kind of.
        QTest::newRow("senses") << QStringList{"--senses", "Food", "--crlf"}
                                << QByteArray(
                                       "food.1\twhat is eaten (no listed word is a kind of it)\r\n"
                                       "food.2\tany substance that can be eaten\r\n");
        QTest::newRow("senses, no definition of its own")
            << QStringList{"--senses", "animal"}
            << QByteArray("animal.1\ta kind of organism\nanimal.2\tthe sweet part of a plant\n");
    }
    void outputs() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, out);
        for (const QString& database : {m_plain, m_packed}) {
            const WordsRun r = runTambrelWords(QStringList(arguments) << "--database" << database);
            QCOMPARE(r.err, QString());
            QCOMPARE(r.status, 0);
            QCOMPARE(r.out, out);
        }
    }

    // Every topic a line, in WordNet's order, with the passing words it holds.
    void topicCounts() {
        const WordsRun r =
            runTambrelWords({"--topics", "--max-syllables", "2", "--database", m_packed});
        QCOMPARE(r.status, 0);
        const QStringList rows = QString::fromUtf8(r.out).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(rows.size(), 41);  // 26 noun files, 15 verb files
        QCOMPARE(rows.first(), "noun.tops\t0");
        QCOMPARE(rows.last(), "verb.weather\t0");
        // cat, dogs, dog; hat, bed; orange, Éclair; seed; read; dogs, dog.
        const QStringList counted = rows.filter(QRegularExpression("\t[1-9]"));
        QCOMPARE(counted, (QStringList{"noun.animal\t3", "noun.artifact\t2", "noun.food\t2",
                                       "noun.plant\t1", "verb.cognition\t1", "verb.motion\t2"}));
    }

    void failures_data() {
        QTest::addColumn<QStringList>("arguments");
        // "": the small database with sounds; "packed": it with its packed copy; "none": one
        // without sounds.
        QTest::addColumn<QString>("database");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");  // the start of it
        for (const char* count : {"0", "31", "-1", "two"})
            QTest::addRow("syllables %s", count)
                << QStringList{"--syllables", count} << "" << 2
                << QString("--syllables: '%1' is not a syllable count from 1 to 30").arg(count);
        QTest::newRow("syllables and a range")
            << QStringList{"--syllables", "2", "--min-syllables", "1"} << "" << 2
            << "--syllables and --min-syllables/--max-syllables: choose one";
        QTest::newRow("min above max")
            << QStringList{"--min-syllables", "3", "--max-syllables", "2"} << "" << 2
            << "--min-syllables: 3 is above --max-syllables 2";
        for (const char* pattern : {"0123", "", "0 1", "1111111111111111111111111111111"})
            QTest::addRow("stress '%s'", pattern)
                << QStringList{"--stress", pattern} << "" << 2
                << QString("--stress: '%1' is not a pattern of 0, 1 and 2").arg(pattern);
        QTest::newRow("no letter to rhyme with") << QStringList{"--rhymes-with", "1-2"} << "" << 2
                                                 << "--rhymes-with: '1-2' has no letter in it";
        QTest::newRow("unknown topic") << QStringList{"--topic", "animal,animl"} << "" << 2
                                       << "--topic: 'animal,animl' is not a comma-separated list "
                                          "of topics (tops, act, animal, artifact,";
        QTest::newRow("pronounce on one line")
            << QStringList{"--pronounce", "--layout", "spaces"} << "" << 2
            << "--pronounce: only with the lines layout, one word a line";
        QTest::newRow("pronounce per line")
            << QStringList{"--pronounce", "--per-line", "2"} << "" << 2
            << "--pronounce: only with the lines layout, one word a line";
        QTest::newRow("nothing rhymes") << QStringList{"--rhymes-with", "orange"} << "" << 1
                                        << "no word matches the chosen options";
        QTest::newRow("no way to say it") << QStringList{"--rhymes-with", "zzz"} << "" << 1
                                          << "--rhymes-with: 'zzz' cannot be pronounced";
        // Listed but said no way: the packed copy's empty line is no answer.
        QTest::newRow("a listed word said no way")
            << QStringList{"--rhymes-with", "fruit"} << "packed" << 1
            << "--rhymes-with: 'fruit' cannot be pronounced";
        QTest::newRow("kind of no noun")
            << QStringList{"--kind-of", "animal,cat"} << "" << 2
            << "--kind-of: 'cat' is no noun that a listed word is a kind of";
        QTest::newRow("kind of a sense beyond")
            << QStringList{"--kind-of", "fruit.2"} << "" << 2
            << "--kind-of: 'fruit.2': fruit has 1 sense as a noun (--senses fruit lists them)";
        QTest::newRow("nothing of that kind")
            << QStringList{"--kind-of", "food"} << "" << 1 << "no word matches the chosen options";
        QTest::newRow("senses of no noun")
            << QStringList{"--senses", "xyzzy"} << "" << 2
            << "--senses: 'xyzzy' is no noun that a listed word is a kind of";
        for (const char* option : {"--kind-of=animal", "--senses=food"})
            QTest::addRow("%s, no kinds", option)
                << QStringList{option} << "none" << 1
                << "the word database does not know what kind of thing its words are";
        for (const char* option : {"--syllables=2", "--stress=1", "--rhymes-with=cat",
                                   "--topic=animal", "--topics", "--pronounce"})
            QTest::addRow("%s, no sounds", option)
                << QStringList{option} << "none" << 1
                << "the word database does not know how its words sound";
    }
    void failures() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, database);
        QFETCH(int, status);
        QFETCH(QString, message);
        const QString path = database.isEmpty()     ? m_plain
                             : database == "packed" ? m_packed
                                                    : m_none;
        const WordsRun r = runTambrelWords(arguments << "-n"
                                                     << "3"
                                                     << "--database" << path);
        QCOMPARE(r.status, status);
        QCOMPARE(r.out, QByteArray());
        // Paths are named as the system writes them.
        const QString said = QDir::fromNativeSeparators(r.err);
        QVERIFY2(said.startsWith("tambrel-words: " + message) ||
                     said.startsWith("tambrel-words: " + QDir::fromNativeSeparators(path) + ": " +
                                     message),
                 qPrintable(r.err));
        QCOMPARE(r.err.count('\n'), 1);
        // The rest works without the sounds.
        if (database == "none")
            QCOMPARE(runTambrelWords({"-n", "2", "--database", path}).status, 0);
    }

    // The kinds a quiz host asks for on the database Tambrel ships, and words that only look it:
    // WordNet's botanist's fruit, a word used mostly otherwise, an inflection of a verb.
    void kindsOfTheShippedWords_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("in");
        QTest::addColumn<QStringList>("out");
        QTest::newRow("fruit") << QStringList{"--kind-of", "fruit"}
                               << QStringList{"apple", "banana", "cherry", "grape"}
                               << QStringList{"seed", "acorn", "nut", "corn", "table"};
        QTest::newRow("vehicle") << QStringList{"--kind-of", "vehicle"}
                                 << QStringList{"car", "bus", "truck", "bicycle"}
                                 << QStringList{"missile", "smoker", "locals"};
        QTest::newRow("tool") << QStringList{"--kind-of", "tool"}
                              << QStringList{"hammer", "saw", "wrench"}
                              << QStringList{"ram", "drove"};
        QTest::newRow("bird, vegetable") << QStringList{"--kind-of", "bird,vegetable"}
                                         << QStringList{"sparrow", "eagle", "carrot", "onion"}
                                         << QStringList{"hobby", "chat", "fries", "garlic"};
        QTest::newRow("animal") << QStringList{"--kind-of", "animal"} << QStringList{"dog"}
                                << QStringList{"entire", "does", "young", "hide"};
        // A word of another spelling is the kind its American form is, and names the same noun.
        QTest::newRow("colour, British") << QStringList{"--kind-of", "colour", "--spelling", "gb"}
                                         << QStringList{"grey", "violet"} << QStringList{"gray"};
    }
    void kindsOfTheShippedWords() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, in);
        QFETCH(QStringList, out);
        const QSet<QString> passing = everyWord(arguments);
        for (const QString& word : in) QVERIFY2(passing.contains(word), qPrintable(word));
        for (const QString& word : out) QVERIFY2(!passing.contains(word), qPrintable(word));
    }

    // What a user checks by ear, on the database Tambrel ships.
    void byEarOnTheShippedWords() {
        const auto words = everyWord;
        const QSet<QString> rhymes = words({"--rhymes-with", "cat"});
        QVERIFY(rhymes.contains("hat") && rhymes.contains("acrobat"));
        QVERIFY(!rhymes.contains("what") && !rhymes.contains("cat"));
        QCOMPARE(words({"--pattern", "banana", "--syllables", "3", "--stress", "010"}),
                 QSet<QString>{"banana"});
        // The dictionary's secondary stress: read either way by a pattern of 0 and 1, and
        // starting a rhyme, though "candlelight" has its primary stress on "can".
        for (const char* pattern : {"12", "11", "10"})
            QCOMPARE(words({"--pattern", "aardvark", "--stress", pattern}),
                     QSet<QString>{"aardvark"});
        QVERIFY(words({"--rhymes-with", "night"}).contains("candlelight"));
        const WordsRun orange =
            runTambrelWords({"--rhymes-with", "orange", "--database", shipped()});
        QCOMPARE(orange.status, 1);
        QCOMPARE(orange.err, "tambrel-words: no word matches the chosen options\n");
        QCOMPARE(words({"--pattern", "dog?", "--topic", "animal"}), QSet<QString>{"dogs"});
        const QSet<QString> animals = words({"--topic", "animal"});
        // A word's topics follow its main uses: "whale" is the animal its senses' kinds make
        // it, "entire" and "stray" are used as adjectives, "does" as the verb, "wing" is a part.
        for (const char* animal : {"dog", "cat", "horse", "aardvark", "sparrow", "whale"})
            QVERIFY2(animals.contains(animal), animal);
        for (const char* other :
             {"table", "run", "blue", "abacus", "entire", "young", "stray", "does", "wing"})
            QVERIFY2(!animals.contains(other), other);
        // WordNet files mankind among the primates; the reviewed list takes out a rare sense
        // the corpus tags in one text, the bees' queen, and its plural with it.
        for (const char* other : {"humans", "queen", "queens", "comma"})
            QVERIFY2(!animals.contains(other), other);
        const QSet<QString> foods = words({"--topic", "food"});
        for (const char* food : {"apple", "bread", "cheese", "carrot", "egg"})
            QVERIFY2(foods.contains(food), food);
        // "must" is first of all the verb WordNet lacks, not the grape juice it has; hay is
        // fodder.
        QVERIFY(!foods.contains("must") && !foods.contains("hay"));
        QVERIFY(!words({"--topic", "person"}).contains("scanner"));
        // The body's verbs are what it does or suffers, a reflex too, not what is done to it
        // (dressing, washing, curing) nor how one behaves.
        const QSet<QString> body = words({"--topic", "verb.body"});
        for (const char* verb : {"breathe", "cough", "sneeze", "blink", "injure"})
            QVERIFY2(body.contains(verb), verb);
        for (const char* verb : {"wear", "dress", "washed", "cure", "behave", "acting"})
            QVERIFY2(!body.contains(verb), verb);
        QVERIFY(!words({"--topic", "plant"}).contains("carrot"));
        // A word in no dictionary is guessed from its letters, every one of them, and the run
        // says so.
        const WordsRun guessed = runTambrelWords(
            {"--rhymes-with", "Snat", "--pattern", "cat", "-n", "1", "--database", shipped()});
        QCOMPARE(guessed.out, QByteArray("cat\n"));
        QCOMPARE(guessed.err,
                 "tambrel-words: 'Snat' is not in the word list; not in the "
                 "pronouncing dictionary either; guessed from its letters: /ˈsnæt/\n");
        // A word typed in capitals is found as the dictionary spells it, in lower case.
        const WordsRun awol = runTambrelWords({"--rhymes-with", "AWOL", "--database", shipped()});
        QCOMPARE(awol.err.section('\n', 0, 0),
                 "tambrel-words: 'AWOL' is not in the word list; the pronouncing dictionary "
                 "says /ˈeɪˌwɔl/");
        QCOMPARE(runTambrelWords(
                     {"--pattern", "pharaoh", "--pronounce", "-n", "1", "--database", shipped()})
                     .out,
                 "pharaoh\t2\t/ˈfɛ.roʊ/\n");
    }
};

QTEST_APPLESS_MAIN(TestTambrelWordsSounds)
#include "tst_tambrel_words_sounds.moc"
