// How the word database keeps a word's sounds and topics: the phones a byte each, the topic
// names a user types, and the regular inflections that give words the dictionary lacks a sound.
#include "Inflections.h"
#include "core/PhoneCode.h"
#include "core/Topics.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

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
        QRandomGenerator random(2026);
        for (int run = 0; run < 3000; ++run) {
            QStringList pronunciations;
            int phones = 0;
            for (int p = 0, n = random.bounded(1, 4); p < n; ++p) {
                QStringList tokens;
                for (int t = 0, m = random.bounded(1, 9); t < m; ++t) {
                    const int pick = random.bounded(3);
                    if (pick == 0 && !tokens.isEmpty() && tokens.last() != ".") {
                        tokens << ".";
                    } else if (pick == 1) {
                        tokens << kVowels[random.bounded(kVowels.size())] +
                                      QString::number(random.bounded(3));
                        ++phones;
                    } else {
                        tokens << kConsonants[random.bounded(kConsonants.size())];
                        ++phones;
                    }
                }
                pronunciations << tokens.join(' ');
            }
            const std::string text = pronunciations.join(';').toStdString();
            const std::string packed = words::sound::packPhones(text);
            QCOMPARE(words::sound::unpackPhones(packed), text);
            // One byte a phone or break, and no line break: the packed copy keeps a line a word.
            QCOMPARE(std::count(packed.begin(), packed.end(), '.') + phones +
                         std::count(packed.begin(), packed.end(), ';'),
                     qsizetype(packed.size()));
            QVERIFY(packed.find('\n') == std::string::npos);
        }
        QCOMPARE(words::sound::packPhones("k xx ae1 t"), words::sound::packPhones("k ae1 t"));
        QCOMPARE(words::sound::unpackPhones("\n\x01Q~"), "b");
    }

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
        const auto mask = words::topics::maskOf(typed.toStdString());
        QCOMPARE(mask.has_value(), !topics.isEmpty());
        if (!mask) return;
        const std::string names = words::topics::namesOf(*mask);
        QCOMPARE(QString::fromStdString(names), topics.join(','));
        QCOMPARE(words::topics::maskOfStored(names), *mask);
    }

    // The ending sounds as English chooses it by the base's last sound.
    void inflections_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("sound");
        QTest::newRow("-s after a voiceless sound") << "cats"
                                                    << "cat"
                                                    << "k ae1 t s";
        QTest::newRow("-s after a voiced one") << "dogs"
                                               << "dog"
                                               << "d ao1 g z";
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
        QTest::newRow("-ied") << "tried"
                              << "try"
                              << "t r ay1 d";
        QTest::newRow("-ing, doubled") << "running"
                                       << "run"
                                       << "r ah1 . n ih0 ng";
        QTest::newRow("-ing, e dropped") << "baking"
                                         << "bake"
                                         << "b ey1 . k ih0 ng";
        QTest::newRow("-er, y") << "happier"
                                << "happy"
                                << "hh ae1 . p iy0 . er0";
        QTest::newRow("-est") << "tallest"
                              << "tall"
                              << "t ao1 . l ih0 s t";
        QTest::newRow("-ly") << "quickly"
                             << "quick"
                             << "k w ih1 . k l iy0";
        QTest::newRow("-ly after -le") << "gently"
                                       << "gentle"
                                       << "jh eh1 n t . l iy0";
        QTest::newRow("no base") << "zorbs"
                                 << ""
                                 << "";
        QTest::newRow("too short a base") << "as"
                                          << ""
                                          << "";
    }
    void inflections() {
        QFETCH(QString, word);
        QFETCH(QString, base);
        QFETCH(QString, sound);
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
