// How the word database keeps a word's sounds and topics: the phones a byte each, the topic
// names a user types, the regular inflections that give words the dictionary lacks a sound, and
// the reviewed list that overrules the topic rule.
#include "Inflections.h"
#include "TopicOverrides.h"
#include "core/PhoneCode.h"
#include "core/Topics.h"

#include <QRandomGenerator>
#include <QTemporaryFile>
#include <QTest>

namespace {

// Vowels get a stress digit 0, 1 or 2 when the test builds a token; consonants never do.
const QStringList kVowels = {"aa", "ae", "ah", "ao", "aw", "ax", "ay", "eh",
                             "er", "ey", "ih", "iy", "ow", "oy", "uh", "uw"};
const QStringList kConsonants = {"b",  "ch", "d", "dh", "f",  "g", "hh", "jh", "k", "l", "m", "n",
                                 "ng", "p",  "r", "s",  "sh", "t", "th", "v",  "w", "y", "z", "zh"};

}  // namespace

class TestWordSounds : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Any pronunciation text survives packing whole, a byte a phone; what is no phone is left
    // out, never turned into another.
    void phonesPackedAByteEach() {
        // A fixed seed makes the 3000 cases the same on every run, so any failure repeats.
        QRandomGenerator random(2026);
        for (int run = 0; run < 3000; ++run) {
            QStringList pronunciations;
            int phones = 0;
            // One to three pronunciations of one to eight tokens each, since bounded excludes its
            // upper bound.
            for (int p = 0, n = random.bounded(1, 4); p < n; ++p) {
                QStringList tokens;
                for (int t = 0, m = random.bounded(1, 9); t < m; ++t) {
                    // A pick of 0 adds a break only after a token that is no break and otherwise
                    // falls through to a consonant. Breaks therefore never lead or come twice in a
                    // row but may end a pronunciation, and consonants come about twice as often as
                    // vowels.
                    const int pick = random.bounded(3);
                    if (pick == 0 && !tokens.isEmpty() && tokens.last() != ".") {
                        tokens << ".";
                    } else if (pick == 1) {
                        tokens << kVowels[random.bounded(kVowels.size())] +
                                      QString::number(random.bounded(3));
                        // phones counts only vowels and consonants, for the size check after
                        // packing.
                        ++phones;
                    } else {
                        tokens << kConsonants[random.bounded(kConsonants.size())];
                        ++phones;
                    }
                }
                pronunciations << tokens.join(' ');
            }
            // Pronunciations are joined with ";" and their tokens with blanks, as in "k ae1 . t;d
            // ao1 g".
            const std::string text = pronunciations.join(';').toStdString();
            const std::string packed = words::sound::packPhones(text);
            QCOMPARE(words::sound::unpackPhones(packed), text);
            // One byte a phone or break, and no line break: the packed copy keeps a line a word.
            QCOMPARE(std::count(packed.begin(), packed.end(), '.') + phones +
                         std::count(packed.begin(), packed.end(), ';'),
                     qsizetype(packed.size()));
            QVERIFY(packed.find('\n') == std::string::npos);
        }
        // "xx" is in neither list, so packing drops it and the result equals the text without it.
        QCOMPARE(words::sound::packPhones("k xx ae1 t"), words::sound::packPhones("k ae1 t"));
        // Unpacking this string, which includes a line break, must not fail and must give exactly
        // "b".
        QCOMPARE(words::sound::unpackPhones("\n\x01Q~"), "b");
    }

    // A bare name matches that topic in every part that has it, nouns listed before verbs, while
    // "noun.x" names one part. Case and blanks around commas are ignored. One unknown or empty
    // name refuses the whole text, and adjective names are refused whether written as "adj.all" or
    // as "all".
    void topicNames_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("topics");  // empty: refused
        QTest::newRow("a noun's") << "animal" << QStringList{"noun.animal"};
        QTest::newRow("a noun's and a verb's") << "body" << QStringList{"noun.body", "verb.body"};
        QTest::newRow("one part") << "noun.body" << QStringList{"noun.body"};
        QTest::newRow("no such part") << "noun.motion" << QStringList();
        QTest::newRow("a verb's alone") << "weather" << QStringList{"verb.weather"};
        QTest::newRow("case, blanks, two")
            << " Food , PLANT" << QStringList{"noun.food", "noun.plant"};
        QTest::newRow("misspelt") << "animl" << QStringList();
        QTest::newRow("one of two misspelt") << "animal,fod" << QStringList();
        QTest::newRow("empty") << "" << QStringList();
        QTest::newRow("an empty name") << "animal," << QStringList();
        QTest::newRow("an adjective's file") << "adj.all" << QStringList();
        QTest::newRow("its name alone") << "all" << QStringList();
    }
    void topicNames() {
        QFETCH(QString, typed);
        QFETCH(QStringList, topics);
        // Round trip: maskOf reads the typed text, namesOf writes the mask as part-qualified names
        // joined by commas, and maskOfStored must read that stored form back to the same mask.
        const auto mask = words::topics::maskOf(typed.toStdString());
        QCOMPARE(mask.has_value(), !topics.isEmpty());
        if (!mask) return;
        const std::string names = words::topics::namesOf(*mask);
        QCOMPARE(QString::fromStdString(names), topics.join(','));
        QCOMPARE(words::topics::maskOfStored(names), *mask);
    }

    // A line of the list holds for its word and, through its topic's part of speech, for the
    // forms of it; one that changes nothing is told, and so is one that cannot be read.
    void topicOverrides_data() {
        QTest::addColumn<QString>("lines");  // after a comment and a blank line: line 3 on
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("nounBases");
        QTest::addColumn<QStringList>("verbBases");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("told");  // idle() and problems(), the first of each
        // Fields are tab-separated: the word, topic names, keep or drop, and a reason.
        const QString queen = "queen\tanimal\tdrop\tthe bees'";
        const QStringList none;
        // The word itself loses the topic, so noun.animal,noun.person becomes noun.person.
        QTest::newRow("dropped from the word") << queen << "queen" << QStringList{"queen"}
                                               << QStringList{"queen"} << "noun.animal,noun.person"
                                               << "noun.person"
                                               << "";
        // "queens" is changed through its noun base "queen", since animal is a noun topic.
        QTest::newRow("dropped from its plural")
            << queen << "queens" << QStringList{"queen"} << QStringList{"queen"}
            << "noun.animal,noun.person"
            << "noun.person"
            << "";
        // With no base "queen" the line changes nothing for this word, and the message names its
        // word and topic.
        QTest::newRow("not from another word")
            << queen << "queenly" << none << none << "noun.animal"
            << "noun.animal"
            << "line 3: queen animal";
        const QString bear = "bear\tanimal\tkeep\tthe animal's";
        // keep adds the topic, so verb.stative gains noun.animal.
        QTest::newRow("kept for the plural")
            << bear << "bears" << QStringList{"bear"} << QStringList{"bear"} << "verb.stative"
            << "noun.animal,verb.stative"
            << "";
        // "bore" reaches "bear" only as a verb base, and animal is a noun topic, so nothing
        // changes.
        QTest::newRow("not for a form of the verb") << bear << "bore" << QStringList{"bore"}
                                                    << QStringList{"bear", "bore"} << "verb.stative"
                                                    << "verb.stative"
                                                    << "line 3: bear animal";
        // body names both noun.body and verb.body, but "tired" reaches "tire" only through a verb
        // base, so only verb.body is dropped.
        QTest::newRow("a verb's topic through the verb")
            << "tire\tbody\tdrop\tthe wheel's"
            << "tired" << none << QStringList{"tire"} << "noun.body,verb.body"
            << "noun.body"
            << "";
        // On the word itself a name covers every part: dropping person and body clears
        // noun.person, noun.body and verb.body alike.
        QTest::newRow("a name for both parts, and a list")
            << "mummy\tperson,body\tdrop\ta mother"
            << "mummy" << QStringList{"mummy"} << none << "noun.body,noun.person,verb.body"
            << ""
            << "";
        // A reason of only a blank counts as none; this row and the malformed ones after it change
        // nothing and are reported as problems.
        QTest::newRow("no why") << "queen\tanimal\tdrop\t "
                                << "queen" << none << none << "noun.animal"
                                << "noun.animal"
                                << "line 3: not word";
        QTest::newRow("neither keep nor drop") << "queen\tanimal\tdrip\tthe bees'"
                                               << "queen" << none << none << "noun.animal"
                                               << "noun.animal"
                                               << "line 3: not word";
        QTest::newRow("no such topic") << "queen\tanimals\tdrop\tthe bees'"
                                       << "queen" << none << none << "noun.animal"
                                       << "noun.animal"
                                       << "line 3: not word";
        QTest::newRow("no word") << "\tanimal\tdrop\tthe bees'"
                                 << "queen" << none << none << "noun.animal"
                                 << "noun.animal"
                                 << "line 3: not word";
        QTest::newRow("a field more") << "queen\tanimal\tdrop\tthe bees'\tand more"
                                      << "queen" << none << none << "noun.animal"
                                      << "noun.animal"
                                      << "line 3: not word";
        // Both lines name queen and animal; the earlier drop takes effect, and the later line is
        // reported, pointing back to the first.
        QTest::newRow("a word and topic twice") << queen + "\nqueen\tanimal,person\tkeep\ta ruler"
                                                << "queen" << none << none << "noun.animal"
                                                << ""
                                                << "line 4: 'queen' animal,person again (line 3)";
    }
    void topicOverrides() {
        QFETCH(QString, lines);
        QFETCH(QString, word);
        QFETCH(QStringList, nounBases);
        QFETCH(QStringList, verbBases);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, told);
        QTemporaryFile list;
        QVERIFY(list.open());
        list.write("# a reviewed list\n\n" + lines.toUtf8() + '\n');
        // close() writes the bytes out before Overrides opens the file by name; QTemporaryFile
        // keeps the file until list goes out of scope.
        list.close();
        const topic_rule::Overrides overrides(list.fileName());
        // The last two base lists stay empty; the starting topics are read from the stored names
        // in before.
        const std::uint64_t topics =
            overrides.apply(word, {nounBases, verbBases, {}, {}},
                            words::topics::maskOfStored(before.toStdString()));
        QCOMPARE(QString::fromStdString(words::topics::namesOf(topics)), after);
        const QStringList tolds = overrides.idle() + overrides.problems();
        QCOMPARE(tolds.size(), told.isEmpty() ? 0 : 1);
        QCOMPARE(tolds.value(0).left(told.size()), told);
    }

    // The ending sounds as English chooses it by the base's last sound.
    void inflections_data() {
        // pronounce tries its suffixes in order and the first known stem wins: for "needed", -d
        // leaves "neede", which is unknown, and then -ed leaves "need".
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("sound");
        QTest::newRow("-s after a voiceless sound") << "cats"
                                                    << "cat"
                                                    << "k ae1 t s";
        QTest::newRow("-s after a voiced one") << "dogs"
                                               << "dog"
                                               << "d ao1 g z";
        // "horse" ends in s, so -s becomes ih0 z and the word is syllabified into two syllables.
        QTest::newRow("-s after a hiss") << "horses"
                                         << "horse"
                                         << "hh ao1 r . s ih0 z";
        QTest::newRow("-es") << "boxes"
                             << "box"
                             << "b aa1 k . s ih0 z";
        QTest::newRow("-ed after t") << "needed"
                                     << "need"
                                     << "n iy1 . d ih0 d";
        QTest::newRow("-ed voiceless") << "jumped"
                                       << "jump"
                                       << "jh ah1 m p t";
        QTest::newRow("-d after e") << "played"
                                    << "play"
                                    << "p l ey1 d";
        // -d leaves "trie", which is unknown; -ed leaves "tri", whose final i is read as y, giving
        // "try".
        QTest::newRow("-ied") << "tried"
                              << "try"
                              << "t r ay1 d";
        // "runn" is no word, so the doubled n is undone to "run".
        QTest::newRow("-ing, doubled") << "running"
                                       << "run"
                                       << "r ah1 . n ih0 ng";
        QTest::newRow("-ing, e dropped") << "baking"
                                         << "bake"
                                         << "b ey1 . k ih0 ng";
        // -r leaves "happie", which is unknown; -er leaves "happi", read as "happy". The stored
        // break in "hh ae1 . p iy0" is dropped before er0 is added, and syllables are made again.
        QTest::newRow("-er, y") << "happier"
                                << "happy"
                                << "hh ae1 . p iy0 . er0";
        // -st leaves "talle", which is unknown; -est leaves "tall", found before the undoubled
        // "tal" would be tried.
        QTest::newRow("-est") << "tallest"
                              << "tall"
                              << "t ao1 . l ih0 s t";
        QTest::newRow("-ly") << "quickly"
                             << "quick"
                             << "k w ih1 . k l iy0";
        // "gent" is unknown, so "le" is added back; gentle's last two phones ax0 l lose the ax0,
        // and iy0 follows the l.
        QTest::newRow("-ly after -le") << "gently"
                                       << "gentle"
                                       << "jh eh1 n t . l iy0";
        // "zorb" is not in the dictionary, so pronounce gives nullopt and the row expects no base.
        QTest::newRow("no base") << "zorbs"
                                 << ""
                                 << "";
        // "as" is shorter than any suffix plus two letters, so no rule is tried even though "a" is
        // in the dictionary.
        QTest::newRow("too short a base") << "as"
                                          << ""
                                          << "";
    }
    void inflections() {
        QFETCH(QString, word);
        QFETCH(QString, base);
        QFETCH(QString, sound);
        // Each base has one stored pronunciation, so each row expects exactly one made sound.
        const QHash<QString, QStringList> dictionary = {
            {"cat", {"k ae1 t"}},
            {"dog", {"d ao1 g"}},
            {"horse", {"hh ao1 r s"}},
            {"box", {"b aa1 k s"}},
            {"need", {"n iy1 d"}},
            {"jump", {"jh ah1 m p"}},
            {"play", {"p l ey1"}},
            {"try", {"t r ay1"}},
            {"run", {"r ah1 n"}},
            {"bake", {"b ey1 k"}},
            {"happy", {"hh ae1 . p iy0"}},
            {"tall", {"t ao1 l"}},
            {"quick", {"k w ih1 k"}},
            {"a", {"ax0"}},
            {"gentle", {"jh eh1 n . t ax0 l"}},
        };
        // The lookup gives an empty list for a word not in the dictionary, and pronounce then
        // moves on to its next stem or rule.
        const auto found = inflections::pronounce(
            word, [&dictionary](const QString& w) { return dictionary.value(w); });
        QCOMPARE(found.has_value(), !base.isEmpty());
        if (!found) return;
        QCOMPARE(found->base, base);
        QCOMPARE(found->pronunciations, QStringList{sound});
    }
};

QTEST_APPLESS_MAIN(TestWordSounds)
#include "tst_word_sounds.moc"
