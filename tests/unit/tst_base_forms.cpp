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
        QTest::newRow("plural") << "alders" << Part::Noun << "plural of alder" << true;
        QTest::newRow("irregular plural") << "children" << Part::Noun << "plural of child" << true;
        QTest::newRow("-ies") << "flies" << Part::Noun << "plural of fly" << true;
        QTest::newRow("-ches") << "churches" << Part::Noun << "plural of church" << true;
        QTest::newRow("-ies verb") << "flies" << Part::Verb << "present form of fly" << true;
        QTest::newRow("-ed to -e") << "baked" << Part::Verb << "past form of bake" << true;
        QTest::newRow("doubled -ed") << "stopped" << Part::Verb << "past form of stop" << true;
        QTest::newRow("-ing to -e") << "hoping" << Part::Verb << "-ing form of hope" << true;
        QTest::newRow("doubled -ing") << "running" << Part::Verb << "-ing form of run" << true;
        QTest::newRow("irregular past") << "went" << Part::Verb << "past form of go" << true;
        QTest::newRow("doubled -er") << "bigger" << Part::Adjective << "comparative of big" << true;
        QTest::newRow("irregular -est")
            << "best" << Part::Adjective << "superlative of good" << true;
        QTest::newRow("own base ending in s") << "glass" << Part::Noun << "" << true;
        QTest::newRow("-ss is no plural") << "grass" << Part::Noun << "" << false;
        QTest::newRow("exception first") << "data" << Part::Noun << "plural of datum" << true;
        QTest::newRow("unknown") << "zorbs" << Part::Noun << "" << false;
    }
    void baseForm() {
        QFETCH(QString, word);
        QFETCH(Part, part);
        QFETCH(QString, described);
        QFETCH(bool, found);
        base_forms::Lexicon lexicon;
        lexicon.lemmas = {"alder", "child", "fly", "church", "bake",  "stop", "run",   "hope",
                          "hop",   "go",    "big", "good",   "glass", "data", "datum", "gras"};
        lexicon.exceptions = {{"children", {"child"}},
                              {"went", {"go"}},
                              {"best", {"good", "well"}},
                              {"data", {"datum"}}};
        const auto form = base_forms::baseForm(word, part, lexicon);
        QCOMPARE(form.has_value(), found);
        if (found) QCOMPARE(base_forms::describe(*form), described);
    }
};

QTEST_APPLESS_MAIN(TestBaseForms)
#include "tst_base_forms.moc"
