#include "TestWindow.h"
#include "app/SettingsRestore.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

// Clicks an option on its indicator: the middle of a wide button may lie past its caption,
// where a click selects nothing.
void select(QRadioButton* option) {
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
}

}  // namespace

// Every input change written at once, option groups written whole, combo boxes as indices.
class TestInputHandlers : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void typingWritesEveryKeystroke() {
        TestWindow t;
        MainWindow& w = *t.window;
        t.settings.writes.clear();
        QTest::keyClick(w.Text1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w.Text1, QStringLiteral("12"));
        QCOMPARE(t.settings.writes, QStringList({"How Many=1", "How Many=12"}));

        // Half-typed or not numeric, the text is stored exactly as the box holds it.
        t.settings.writes.clear();
        w.Text2->clear();
        QTest::keyClicks(w.Text2, QStringLiteral("a b"));
        QTest::keyClick(w.Text3, Qt::Key_Backspace);
        QTest::keyClicks(w.Text3, QStringLiteral("k"));
        QTest::keyClick(w.Text4, Qt::Key_Backspace);
        QCOMPARE(
            t.settings.writes,
            QStringList({"Letter Count=", "Letter Count=a", "Letter Count=a ", "Letter Count=a b",
                         "Start Letter=", "Start Letter=k", "End Letter="}));
    }

    void pasteIntoAOneCharacterBoxKeepsWhatTypingWould() {
        TestWindow t;
        MainWindow& w = *t.window;
        QGuiApplication::clipboard()->setText(QStringLiteral("xyz"));
        const auto paste = [](QLineEdit* box) {
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        };
        // Over the selection: its first character.
        QTest::keyClick(w.Text3, Qt::Key_A, Qt::ControlModifier);
        paste(w.Text3);
        QCOMPARE(w.Text3->text(), QStringLiteral("x"));
        QCOMPARE(t.settings.values.value("Start Letter"), QStringLiteral("x"));
        // Into a full box with nothing selected: nothing, as for a typed character.
        w.Text4->end(false);
        paste(w.Text4);
        QCOMPARE(w.Text4->text(), QStringLiteral("a"));
        // A longer remembered text came back whole; pasted over, it keeps one character.
        t.settings.values.insert(QStringLiteral("End Letter"), QStringLiteral("abc"));
        restoreInputs(w);
        QCOMPARE(w.Text4->text(), QStringLiteral("abc"));
        QTest::keyClick(w.Text4, Qt::Key_A, Qt::ControlModifier);
        paste(w.Text4);
        QCOMPARE(w.Text4->text(), QStringLiteral("x"));

        // A letter beyond the first plane is one character, two UTF-16 units: it goes in
        // whole, never half of it, and fills the box as any letter does.
        const QString astral = QString::fromUcs4(U"\U0001D4B6");
        QGuiApplication::clipboard()->setText(astral + QStringLiteral("yz"));
        QTest::keyClick(w.Text3, Qt::Key_A, Qt::ControlModifier);
        paste(w.Text3);
        QCOMPARE(w.Text3->text(), astral);
        w.Text3->end(false);
        QGuiApplication::clipboard()->setText(QStringLiteral("q"));
        paste(w.Text3);
        QCOMPARE(w.Text3->text(), astral);
        QCOMPARE(t.settings.values.value("Start Letter"), astral);
    }

    void optionGroupsAreWrittenWhole() {
        TestWindow t;
        MainWindow& w = *t.window;
        t.settings.writes.clear();
        select(w.Option4);
        QCOMPARE(t.settings.writes,
                 QStringList({"Option3=False", "Option4=True", "Option5=False", "Option6=False"}));
        t.settings.writes.clear();
        select(w.Option2);
        QCOMPARE(t.settings.writes, QStringList({"Option1=False", "Option2=True"}));
        t.settings.writes.clear();
        select(w.Option6);
        select(w.Option1);
        QCOMPARE(t.settings.writes, QStringList({"Option3=False", "Option4=False", "Option5=False",
                                                 "Option6=True", "Option1=True", "Option2=False"}));
        // Clicking the option already selected selects nothing new.
        t.settings.writes.clear();
        select(w.Option1);
        QCOMPARE(t.settings.writes, QStringList());
    }

    void noOptionDisablesAnInput() {
        TestWindow t;
        MainWindow& w = *t.window;
        const QList<QWidget*> inputs = {w.Text1,  w.Text2,  w.Text3,  w.Text4,   w.Combo1,
                                        w.Combo2, w.Combo3, w.Check1, w.Option1, w.Option6};
        for (QRadioButton* option :
             {w.Option1, w.Option2, w.Option3, w.Option4, w.Option5, w.Option6}) {
            select(option);
            for (QWidget* input : inputs) QVERIFY(input->isEnabled());
        }
        select(w.Option1);
        t.settings.writes.clear();
        QTest::keyClicks(w.Text2, QStringLiteral("5"));
        QCOMPARE(t.settings.writes, QStringList({"Letter Count=45"}));
    }

    void comboBoxesWriteTheirIndexAndTheCheckBoxItsState() {
        TestWindow t;
        MainWindow& w = *t.window;
        t.settings.writes.clear();
        w.Combo2->setCurrentIndex(w.Combo2->findText(QStringLiteral("x")));
        w.Combo3->setCurrentIndex(w.Combo3->findText(QStringLiteral("z")));
        QTest::keyClick(w.Combo1, Qt::Key_Down);
        QCOMPARE(t.settings.writes, QStringList({"Nth Letter=4", "Letter Must Be=27", "Combo=1"}));
        t.settings.writes.clear();
        t.click(w.Check1);
        t.click(w.Check1);
        QCOMPARE(t.settings.writes, QStringList({"Check1=1", "Check1=0"}));
    }
};

QTEST_MAIN(TestInputHandlers)
#include "tst_input_handlers.moc"
