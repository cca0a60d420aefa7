/*
 * Checks baseForm and baseForms against a fixed lexicon of lemmas and exceptions. Each row gives a
 * word and part of speech, whether baseForm finds a form, how describe words that form, and every
 * base baseForms lists, in order. The rows cover regular suffix rules, doubled consonants,
 * irregular forms from the exception list, words that are their own base, and words that read both
 * as a lemma and as an inflection.
 */
#include "BaseForms.h"

#include <QTest>

using base_forms::Part;

// WordNet's base-form rules on a small lexicon of its own shape.
class TestBaseForms : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void baseForm_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<Part>("part");
        QTest::addColumn<QString>("described");  // "" for a word that is its own base
        QTest::addColumn<bool>("found");
        QTest::addColumn<QStringList>("bases");  // every base it can be, the described first
        QTest::newRow("plural") << "alders" << Part::Noun << "plural of alder" << true
                                << QStringList{"alder"};
        QTest::newRow("irregular plural")
            << "children" << Part::Noun << "plural of child" << true << QStringList{"child"};
        QTest::newRow("-ies") << "flies" << Part::Noun << "plural of fly" << true
                              << QStringList{"fly"};
        QTest::newRow("-ches") << "churches" << Part::Noun << "plural of church" << true
                               << QStringList{"church"};
        QTest::newRow("-ies verb")
            << "flies" << Part::Verb << "present form of fly" << true << QStringList{"fly"};
        QTest::newRow("-ed to -e")
            << "baked" << Part::Verb << "past form of bake" << true << QStringList{"bake"};
        QTest::newRow("doubled -ed")
            << "stopped" << Part::Verb << "past form of stop" << true << QStringList{"stop"};
        // Both hope (drop -ing, add e) and hop (drop -ing) are lemmas, so both are bases, with
        // hope listed first.
        QTest::newRow("-ing to -e")
            << "hoping" << Part::Verb << "-ing form of hope" << true << QStringList{"hope", "hop"};
        QTest::newRow("doubled -ing")
            << "running" << Part::Verb << "-ing form of run" << true << QStringList{"run"};
        QTest::newRow("irregular past")
            << "went" << Part::Verb << "past form of go" << true << QStringList{"go"};
        QTest::newRow("doubled -er")
            << "bigger" << Part::Adjective << "comparative of big" << true << QStringList{"big"};
        QTest::newRow("irregular -est") << "best" << Part::Adjective << "superlative of good"
                                        << true << QStringList{"good", "well"};
        // Glass is a lemma, so it is its own base; its description is empty even though it ends in
        // s.
        QTest::newRow("own base ending in s")
            << "glass" << Part::Noun << "" << true << QStringList{"glass"};
        // Grass is not a lemma. Stripping its s would give gras, which the lexicon does list, yet
        // nothing is found, so an -ss ending is not read as a plural.
        QTest::newRow("-ss is no plural") << "grass" << Part::Noun << "" << false << QStringList{};
        // Data is both an exception for datum and a lemma; the exception's base is described and
        // listed first.
        QTest::newRow("exception first")
            << "data" << Part::Noun << "plural of datum" << true << QStringList{"datum", "data"};
        // The exception gives leaf and the plain -s rule gives leave; both are listed, the
        // exception first.
        QTest::newRow("every base of an inflection")
            << "leaves" << Part::Noun << "plural of leaf" << true << QStringList{"leaf", "leave"};
        // Found is an exception for find and also a lemma of its own, so both appear, with find
        // first.
        QTest::newRow("a base itself and an inflection")
            << "found" << Part::Verb << "past form of find" << true << QStringList{"find", "found"};
        // Zorb is not in the lexicon, so no rule yields a base and the list is empty.
        QTest::newRow("unknown") << "zorbs" << Part::Noun << "" << false << QStringList{};
    }
    void baseForm() {
        QFETCH(QString, word);
        QFETCH(Part, part);
        QFETCH(QString, described);
        QFETCH(bool, found);
        QFETCH(QStringList, bases);
        // One lexicon serves every row. The lemmas gras, leave and found are there to check that a
        // rule is refused, or that a second reading is kept.
        base_forms::Lexicon lexicon;
        lexicon.lemmas = {"alder", "child", "fly",  "church", "bake",  "stop",  "run",
                          "hope",  "hop",   "go",   "big",    "good",  "well",  "glass",
                          "data",  "datum", "gras", "leaf",   "leave", "found", "find"};
        lexicon.exceptions = {{"children", {"child"}},    {"went", {"go"}},
                              {"best", {"good", "well"}}, {"data", {"datum"}},
                              {"leaves", {"leaf"}},       {"found", {"find"}}};
        const auto form = base_forms::baseForm(word, part, lexicon);
        QCOMPARE(form.has_value(), found);
        // The description is compared only when a form was found.
        if (found) QCOMPARE(base_forms::describe(*form), described);
        QStringList all;
        for (const base_forms::BaseForm& each : base_forms::baseForms(word, part, lexicon))
            all << each.base;
        QCOMPARE(all, bases);
    }
};

// No application object is made, because these rules need no event loop or widgets.
QTEST_APPLESS_MAIN(TestBaseForms)
#include "tst_base_forms.moc"
