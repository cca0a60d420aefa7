/*
 * Drives whole generation runs through the window with each kind of word filter, and checks which
 * words end up listed and which messages are raised. The filter_setup helpers set the inputs and
 * count sets the number of draws. Clicking PushButton1 runs to completion before the rows and
 * recorded prompts are read from the TestWindow. Data-driven cases parse a short setup string into
 * helper calls. Other cases script answers to the position question asked when Combo2 holds x, or
 * build word lists in which no word, or no letter, meets the filter.
 */
#include "FilterSetup.h"
#include "TestWindow.h"
#include "TestWordDb.h"
#include "app/MainWindow.h"
#include "results/ResultsModel.h"

#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QTest>

using namespace filter_setup;

namespace {

// Order and repeats vary between random runs, so rows are compared as sets.
QSet<QString> distinct(const QStringList& rows) {
    return QSet<QString>(rows.begin(), rows.end());
}

const QString kNoMatch = QStringLiteral("No word matches the chosen options.");
const QString kNumeric = QStringLiteral("Must be numeric entry.");
const QString kPositive = QStringLiteral("Must be greater than zero.");

}  // namespace

class TestFilteredRun : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each test runs under the same English, United States default locale, and cleanup sets the C
    // locale back so no later test inherits it.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // Words of the default test database: apple Banana cats tea by a lamp idea bird café.
    void eachConstraintInTheWindow_data() {
        // setup is a space-separated string read by eachConstraintInTheWindow. listed holds every
        // word expected to appear at least once.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("no options") << "none" << TestWindow::defaultWords();
        QTest::newRow("start b") << "start b" << QStringList{"Banana", "by", "bird"};
        QTest::newRow("start A") << "start A" << QStringList{"apple", "a"};
        QTest::newRow("end s") << "end s" << QStringList{"cats"};
        QTest::newRow("2nd vowel")
            << "2nd [vowel]" << QStringList{"Banana", "cats", "tea", "a", "lamp", "bird", "café"};
        QTest::newRow("last consonant")
            << "last [consonant]" << QStringList{"cats", "by", "lamp", "bird", "café"};
        QTest::newRow("3rd r") << "3rd r" << QStringList{"bird"};
        // A position past a word's end falls to its last letter, so tea (a) and a pass along with
        // Banana and idea.
        QTest::newRow("4rd vowel") << "4rd [vowel]" << QStringList{"Banana", "tea", "a", "idea"};
        // Both filters apply together: cats, lamp and café are the 4-letter words whose 2nd letter
        // is a.
        QTest::newRow("length 4, 2nd a") << "len4 2nd a" << QStringList{"cats", "lamp", "café"};
        QTest::newRow("upper case, start b")
            << "upper start b" << QStringList{"Banana", "By", "Bird"};
        // "spelling=NAME": the settings key names the spelling, and the database knows those of
        // "color" (American) and "colour" (not), "center" (American, Canadian) and "centre";
        // "old": it knows none but the American.
        const QStringList american = TestWindow::defaultWords() + QStringList{"color", "center"};
        // For British, the two added American words are replaced in the listing by their British
        // spellings.
        const QStringList british = TestWindow::defaultWords() + QStringList{"colour", "centre"};
        QTest::newRow("American") << "spelling=american none" << american;
        QTest::newRow("British") << "spelling=british none" << british;
        QTest::newRow("Canadian, length 6")
            << "spelling=ca len6 none" << QStringList{"Banana", "colour", "center"};
        // With no spelling table added, the American words are listed whatever the setting.
        QTest::newRow("British in an old file") << "spelling=gb old none" << american;
    }
    void eachConstraintInTheWindow() {
        QFETCH(QString, setup);
        QFETCH(QStringList, listed);
        TestWindow t;
        MainWindow& w = *t.window;
        // Leading modifier words are consumed one at a time. The first word that is not upper,
        // lenN, spelling= or old ends the loop and names the filter kind, and the last word is its
        // value.
        QStringList parts = setup.split(' ');
        for (;;) {
            const QString& word = parts[0];
            if (word == "upper") {
                w.Check1->setChecked(true);
            } else if (word.startsWith("len")) {
                ofLength(w, word.mid(3).toInt());
            } else if (word.startsWith("spelling=")) {
                // The setting takes the text after =, for example ca from spelling=ca.
                t.settings.values["Spelling"] = word.section('=', 1);
                // Both American words go into the word table in every spelling case. The spelling
                // table, added only when old is absent, supplies the variants and the spellings
                // each one belongs to.
                execOnWordDb(t.databasePath(), "INSERT INTO words VALUES ('color'), ('center')");
                if (!parts.contains("old"))
                    addWordSpellings(t.databasePath(), {{"color", "us", ""},
                                                        {"colour", "gb,gb-ize,ca,au", "color"},
                                                        {"center", "us,ca", ""},
                                                        {"centre", "gb,gb-ize,au", "center"}});
            } else if (word != "old") {
                break;
            }
            parts.removeFirst();
        }
        const QString kind = parts[0];
        // For start b, kind is start and value is b. For 2nd [vowel], kind is the position passed
        // to nthLetter.
        const QString value = parts.last();
        if (kind == "none")
            noOptions(w);
        else if (kind == "start")
            startsWith(w, value);
        else if (kind == "end")
            endsWith(w, value);
        else
            nthLetter(w, kind, value);
        count(w, 300);
        t.click(w.PushButton1);
        QCOMPARE(t.rows().size(), 300);
        // With 300 draws every passing word comes up; none other may.
        QCOMPARE(distinct(t.rows()), distinct(listed));
        QVERIFY(t.prompts.messages.isEmpty());
    }

    void positionQuestion() {
        TestWindow t;
        MainWindow& w = *t.window;
        // A position of x makes the run ask for the position in an input box before drawing.
        nthLetter(w, "x", "[vowel]");
        count(w, 300);
        // Cancel, a non-number, then three answers that come to less than 1, then 2.5 (the
        // 2nd letter: halves go to the even neighbour).
        t.prompts.inputAnswers = {"", "abc", "0", "-3", "0.5", "2.5"};
        t.click(w.PushButton1);
        // The prompt repeats until an answer is accepted, six times here, always with the same
        // text.
        QCOMPARE(t.prompts.inputPrompts, QStringList(6, QStringLiteral("Enter X: |Input X")));
        QCOMPARE(t.prompts.messageTexts(),
                 (QStringList{kNumeric, kNumeric, kPositive, kPositive, kPositive}));
        for (const auto& message : t.prompts.messages) {
            QCOMPARE(message.icon, MessageIcon::Exclamation);
            QCOMPARE(message.title, QStringLiteral("Tambrel"));
        }
        // An answer of 2.5 resolves to position 2, so the set matches the 2nd vowel case of the
        // data table.
        QCOMPARE(distinct(t.rows()),
                 distinct({"Banana", "cats", "tea", "a", "lamp", "bird", "café"}));
    }

    void positionQuestionWhateverTheOption() {
        TestWindow t;
        MainWindow& w = *t.window;
        // x stays chosen in Combo2 after noOptions turns the filter off, and the question is still
        // asked exactly once.
        w.Combo2->setCurrentText("x");
        noOptions(w);
        count(w, 5);
        t.prompts.inputAnswers = {"3"};
        t.click(w.PushButton1);
        QCOMPARE(t.prompts.inputPrompts.size(), 1);
        QCOMPARE(t.rows().size(), 5);
    }

    void positionBeyondEveryWord() {
        // Past every word's end, and past a 16-bit integer: the last letter, with no report.
        for (const QString& answer : {QStringLiteral("40000"), QStringLiteral("1e300")}) {
            TestWindow t;
            MainWindow& w = *t.window;
            nthLetter(w, "x", "[consonant]");
            count(w, 300);
            t.prompts.inputAnswers = {answer};
            t.click(w.PushButton1);
            QVERIFY(t.prompts.messages.isEmpty());
            // Both answers give the same words as the last-consonant case of the data table.
            QCOMPARE(distinct(t.rows()), distinct({"cats", "by", "lamp", "bird", "café"}));
        }
    }

    void noWordMatches_data() {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("setup");
        QTest::newRow("no word starts with z") << TestWindow::defaultWords() << "start z";
        // setup.mid(6) of "start " is empty, so the start letter field is left blank.
        QTest::newRow("empty start field") << TestWindow::defaultWords() << "start ";
        QTest::newRow("no option selected") << TestWindow::defaultWords() << "unselected";
        QTest::newRow("no 4-letter word ends with e") << TestWindow::defaultWords() << "len4 end e";
        // At position 5, bed falls to its last letter d and orange has g, so neither has a vowel
        // there.
        QTest::newRow("x=5 vowel: bed, orange") << QStringList{"bed", "orange"} << "x5";
        // Combo3 index -1 leaves no letter chosen for the 1st-letter filter.
        QTest::newRow("no letter class") << TestWindow::defaultWords() << "no class";
    }
    void noWordMatches() {
        QFETCH(QStringList, words);
        QFETCH(QString, setup);
        TestWindow t(words);
        MainWindow& w = *t.window;
        if (setup.startsWith("start")) startsWith(w, setup.mid(6));
        if (setup == "unselected") w.setOptionSelected(w.Option6, false);
        if (setup == "len4 end e") {
            ofLength(w, 4);
            endsWith(w, "e");
        }
        if (setup == "x5") {
            nthLetter(w, "x", "[vowel]");
            t.prompts.inputAnswers = {"5"};
        }
        if (setup == "no class") {
            nthLetter(w, "1st", "a");
            w.Combo3->setCurrentIndex(-1);
        }
        count(w, 50);
        // A nonzero value lets the check below show that the no-match ending resets the bar.
        w.ProgressBar1->setValue(40);
        t.click(w.PushButton1);
        QVERIFY(t.rows().isEmpty());
        QCOMPARE(t.prompts.messages.size(), 1);
        QCOMPARE(t.prompts.messages[0].text, kNoMatch);
        QCOMPARE(t.prompts.messages[0].icon, MessageIcon::Exclamation);
        QCOMPARE(t.prompts.messages[0].title, QStringLiteral("Tambrel"));
        // Ended as any run ends.
        QCOMPARE(w.PushButton1->text(), QStringLiteral("Start Generating"));
        QCOMPARE(w.mousePointer(), MainWindow::kPointerDefault);
        QCOMPARE(w.ProgressBar1->value(), 0);
        QVERIFY(w.stopFlag);
        // The next run with a constraint some word meets goes as usual.
        t.prompts.messages.clear();
        noOptions(w);
        // The answer is queued in case Combo2 still holds x from the x5 case. In every other case
        // it goes unused.
        t.prompts.inputAnswers = {"5"};
        t.click(w.PushButton1);
        QCOMPARE(t.rows().size(), 50);
        QVERIFY(t.prompts.messages.isEmpty());
    }

    // line holds the number the error report must carry after its location text, for each letter
    // kind.
    void wordWithoutTheLetterIsReportedAndListed_data() {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("line");
        QTest::newRow("vowel") << "[vowel]"
                               << "196";
        QTest::newRow("consonant") << "[consonant]"
                                   << "202";
        QTest::newRow("letter") << "e"
                                << "206";
    }
    void wordWithoutTheLetterIsReportedAndListed() {
        QFETCH(QString, what);
        QFETCH(QString, line);
        // The empty word has no 2nd letter at all, so each draw of it raises a report but is still
        // listed. tea and bee both have e as their 2nd letter.
        TestWindow t({"", "tea", "bee"});
        MainWindow& w = *t.window;
        nthLetter(w, "2nd", what);
        count(w, 40);
        t.click(w.PushButton1);
        // Each listed empty row must match exactly one Application Error message.
        const int empties = static_cast<int>(t.rows().count(QString()));
        QVERIFY(empties > 0);
        QCOMPARE(t.prompts.messages.size(), empties);
        for (const auto& message : t.prompts.messages) {
            QCOMPARE(message.title, QStringLiteral("Application Error"));
            QVERIFY(message.text.contains("PushButton1_Click at line " + line + "\r\r"));
        }
        QCOMPARE(t.rows().size(), 40);
    }
};

QTEST_MAIN(TestFilteredRun)
#include "tst_filtered_run.moc"
