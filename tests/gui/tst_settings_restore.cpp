/*
 * Restores the main window's inputs from a settings store filled in advance, then checks what the
 * controls show and what formLoad writes back. Each test builds its window through loadedWith, so
 * the stored values are in place before the restore reads them. The store records each write in
 * writes and keeps the latest value per key in values. The cases cover a first start with nothing
 * stored, stored values that come back unchanged, empty counts, values the restore cannot use, no
 * selection, option keys rewritten partway through the restore, and letters longer than one
 * character.
 */
#include "TestWindow.h"
#include "app/StartUp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

// A window loaded over a store that already holds `values`.
std::unique_ptr<TestWindow> loadedWith(const QMap<QString, QString>& values) {
    // The store's values must be set before formLoad, because the restore reads them during that
    // call; formLoad's result is kept in loaded for the tests to check.
    auto t = std::make_unique<TestWindow>(TestWindow::defaultWords(), false);
    t->settings.values = values;
    t->loaded = formLoad(*t->window);
    return t;
}

// Gives the six option states in Option1 to Option6 order, so one QList comparison checks them
// all.
QList<bool> options(const MainWindow& w) {
    return {w.Option1->isChecked(), w.Option2->isChecked(), w.Option3->isChecked(),
            w.Option4->isChecked(), w.Option5->isChecked(), w.Option6->isChecked()};
}

}  // namespace

class TestSettingsRestore : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void firstStartShowsEveryDefaultAndStoresIt() {
        const auto t = loadedWith({});
        QVERIFY(t->loaded);
        const MainWindow& w = *t->window;
        QCOMPARE(w.Text1->text(), QStringLiteral("100"));
        QCOMPARE(w.Text2->text(), QStringLiteral("4"));
        QCOMPARE(w.Check1->isChecked(), false);
        QCOMPARE(options(w), QList<bool>({true, false, false, false, false, true}));
        QCOMPARE(w.Combo1->currentText(), QStringLiteral("Save as multiple lines"));
        QCOMPARE(w.Combo2->currentText(), QStringLiteral("1st"));
        QCOMPARE(w.Combo3->currentText(), QStringLiteral("[vowel]"));
        QCOMPARE(w.Text3->text(), QStringLiteral("a"));
        QCOMPARE(w.Text4->text(), QStringLiteral("a"));
        // Every assignment is an ordinary change, so the defaults are written back in the
        // restore's order; the check box was clear already and so reports no change.
        QCOMPARE(t->settings.writes,
                 QStringList({"How Many=100", "Letter Count=4", "Option1=True", "Option2=False",
                              "Option3=False", "Option4=False", "Option5=False", "Option6=True",
                              "Combo=0", "Nth Letter=0", "Letter Must Be=0", "Start Letter=a",
                              "End Letter=a"}));
    }

    void storedValuesComeBackAndAreWrittenBackUnchanged() {
        const QMap<QString, QString> stored = {
            {"How Many", "250"},   {"Letter Count", "7"}, {"Check1", "1"},
            {"Option1", "False"},  {"Option2", "True"},   {"Option3", "False"},
            {"Option4", "True"},   {"Option5", "False"},  {"Option6", "False"},
            {"Combo", "4"},        {"Nth Letter", "4"},   {"Letter Must Be", "2"},
            {"Start Letter", "q"}, {"End Letter", "z"}};
        const auto t = loadedWith(stored);
        const MainWindow& w = *t->window;
        QCOMPARE(w.Text1->text(), QStringLiteral("250"));
        QCOMPARE(w.Text2->text(), QStringLiteral("7"));
        QCOMPARE(w.Check1->isChecked(), true);
        QCOMPARE(options(w), QList<bool>({false, true, false, true, false, false}));
        QCOMPARE(w.Combo1->currentText(), QStringLiteral("Save as one line separated by x"));
        QCOMPARE(w.Combo2->currentText(), QStringLiteral("x"));
        QCOMPARE(w.Combo3->currentText(), QStringLiteral("a"));
        QCOMPARE(w.Text3->text(), QStringLiteral("q"));
        QCOMPARE(w.Text4->text(), QStringLiteral("z"));
        // Equality with stored shows that each write-back puts the same text back, for example "1"
        // for Check1 and "4" for Combo, both of which also appear in writes.
        QCOMPARE(t->settings.values, stored);
        QVERIFY(t->settings.writes.contains("Check1=1"));
        QVERIFY(t->settings.writes.contains("Combo=4"));
    }

    void emptyCountStaysEmpty() {
        const auto t = loadedWith({{"How Many", ""}, {"Letter Count", ""}});
        QCOMPARE(t->window->Text1->text(), QString());
        QCOMPARE(t->window->Text2->text(), QString());
        // The "absent" fallback tells a key kept with an empty string apart from a removed key.
        // The empty text is written back as empty, not replaced by the defaults 100 and 4.
        QCOMPARE(t->settings.values.value("How Many", "absent"), QString());
    }

    // Each stored text is one the restore cannot use: a word for Check1, Option1 and Letter Must
    // Be, an index past the end (9) or below zero (-2) for the lists. Each control ends at its
    // default.
    void garbageFallsBackToTheDefaults() {
        const auto t = loadedWith({{"Check1", "ticked"},
                                   {"Option1", "perhaps"},
                                   {"Option6", "no"},
                                   {"Combo", "9"},
                                   {"Nth Letter", "-2"},
                                   {"Letter Must Be", "vowel"}});
        const MainWindow& w = *t->window;
        QCOMPARE(w.Check1->isChecked(), false);
        QCOMPARE(options(w), QList<bool>({true, false, false, false, false, true}));
        QCOMPARE(w.Combo1->currentIndex(), 0);
        QCOMPARE(w.Combo2->currentIndex(), 0);
        QCOMPARE(w.Combo3->currentIndex(), 0);
        // The write-backs put the defaults in place of the garbage.
        QCOMPARE(t->settings.values.value("Combo"), QStringLiteral("0"));
        QCOMPARE(t->settings.values.value("Option1"), QStringLiteral("True"));
        QCOMPARE(t->settings.values.value("Letter Must Be"), QStringLiteral("0"));
    }

    void noSelectionIsRestoredAsSuch() {
        // Every spelling of false used here ("False", "0", "false", "FALSE") leaves its option
        // clear. "-1" leaves Combo1 with no current item, rather than falling back to 0 as the
        // garbage case does.
        const auto t = loadedWith({{"Option1", "False"},
                                   {"Option2", "False"},
                                   {"Option3", "0"},
                                   {"Option4", "false"},
                                   {"Option5", "FALSE"},
                                   {"Option6", "False"},
                                   {"Combo", "-1"}});
        const MainWindow& w = *t->window;
        QCOMPARE(options(w), QList<bool>({false, false, false, false, false, false}));
        QCOMPARE(w.Combo1->currentIndex(), -1);
        // Nothing was selected, so no group was written.
        for (const QString& write : t->settings.writes) QVERIFY(!write.startsWith("Option"));
        // Combo keeps "-1" stored, so no selection is what a later restore reads as well.
        QCOMPARE(t->settings.values.value("Combo"), QStringLiteral("-1"));
    }

    void anEarlierWriteBackDecidesALaterOption() {
        // Both options of each group stored as selected: selecting the first writes its group
        // whole, so the second's key reads "False" by the time it is restored.
        const auto t = loadedWith({{"Option1", "True"},
                                   {"Option2", "True"},
                                   {"Option3", "1"},
                                   {"Option5", "-1"},
                                   {"Option6", "True"}});
        // Option3 ("1") ends selected, while Option5 ("-1") and Option6 ("True") end clear and
        // their keys read "False". By the time those two are restored, an earlier write-back has
        // replaced what was stored.
        QCOMPARE(options(*t->window), QList<bool>({true, false, true, false, false, false}));
        QCOMPARE(t->settings.values.value("Option2"), QStringLiteral("False"));
        QCOMPARE(t->settings.values.value("Option5"), QStringLiteral("False"));
        QCOMPARE(t->settings.values.value("Option6"), QStringLiteral("False"));
    }

    void overLongLettersComeBackWhole() {
        const auto t = loadedWith({{"Start Letter", "qu"}, {"End Letter", "ing"}});
        QLineEdit* start = t->window->Text3;
        QCOMPARE(start->text(), QStringLiteral("qu"));
        QCOMPARE(t->window->Text4->text(), QStringLiteral("ing"));
        QCOMPARE(t->settings.values.value("Start Letter"), QStringLiteral("qu"));
        // The user can shorten it, but never type it longer than one character again.
        start->end(false);
        QTest::keyClick(start, Qt::Key_X);
        QCOMPARE(start->text(), QStringLiteral("qu"));
        QTest::keyClick(start, Qt::Key_Backspace);
        QCOMPARE(start->text(), QStringLiteral("q"));
        QTest::keyClick(start, Qt::Key_X);
        QCOMPARE(start->text(), QStringLiteral("q"));
        QTest::keyClick(start, Qt::Key_Backspace);
        QTest::keyClicks(start, QStringLiteral("xy"));
        QCOMPARE(start->text(), QStringLiteral("x"));
        QCOMPARE(t->settings.values.value("Start Letter"), QStringLiteral("x"));
    }
};

QTEST_MAIN(TestSettingsRestore)
#include "tst_settings_restore.moc"
