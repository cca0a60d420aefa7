/*
 * Checks the fixed layout and keyboard behaviour of the main window: control geometry and fonts,
 * the focus chain, Tab and arrow-key movement through the option groups, accessible names, and how
 * the two option groups behave. Each test builds a fresh TestWindow. Only the keyboard test shows
 * and activates it, because it follows the real focus widget as keys are pressed.
 */
#include "TestWindow.h"
#include "results/ResultsView.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

class TestMainWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void controlsStandAtTheirDesignedPlaces() {
        TestWindow t;
        MainWindow& w = *t.window;
        // Twips / 15, relative to the container.
        QCOMPARE(w.Frame4->geometry(), QRect(8, 8, 520, 73));
        QCOMPARE(w.Text1->geometry(), QRect(16, 20, 488, 23));
        QCOMPARE(w.Combo2->parentWidget(), w.Frame2);
        QCOMPARE(w.Combo2->geometry(), QRect(64, 87, 81, 23));
        QCOMPARE(w.ListView1->geometry(), QRect(536, 9, 520, 160));
        QCOMPARE(w.PushButton4->geometry(), QRect(800, 267, 256, 27));
        QCOMPARE(w.ProgressBar1->geometry(), QRect(536, 302, 520, 27));
        // The list's single column is 467 wide, inside the 520-wide view.
        QCOMPARE(w.ListView1->header()->sectionSize(0), 467);
        QCOMPARE(w.Option5->text(), "The" + QString(35, ' ') + "letter must be a");
        QCOMPARE(w.PushButton1->font().pointSizeF(), 11.25);
        QVERIFY(w.PushButton1->font().bold());
        QCOMPARE(w.font().family(), QString("Arial"));
        // Equal minimum and maximum sizes make the window fixed-size, and it offers no maximize
        // button.
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    }

    void tabOrderFollowsTheDesign() {
        TestWindow t;
        MainWindow& w = *t.window;
        const QList<QWidget*> expected = {
            w.Text1,     w.Option2,     w.Option1,     w.PushButton1, w.Text2,
            w.ListView1, w.PushButton2, w.Combo1,      w.Option3,     w.Text3,
            w.Option4,   w.Text4,       w.Option5,     w.Combo2,      w.Combo3,
            w.Check1,    w.PushButton3, w.PushButton4, w.PushButton5, w.Option6};
        // Walks the focus chain from Text1, skipping widgets that take no focus or are not in the
        // list, and checks each next stop against the expected order.
        QWidget* current = w.Text1;
        for (int i = 1; i < expected.size(); ++i) {
            current = current->nextInFocusChain();
            while (current->focusPolicy() == Qt::NoFocus || !expected.contains(current)) {
                current = current->nextInFocusChain();
            }
            QCOMPARE(current->objectName(), expected[i]->objectName());
        }
    }

    void tabStopsAtTheSelectedOptionsAndArrowsSelect() {
        TestWindow t;
        MainWindow& w = *t.window;
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(QApplication::focusWidget(), w.Text1);
        // Presses Tab the given number of times, letting events settle after each press, and
        // returns the name of each widget that gains focus.
        const auto walk = [](int presses, Qt::KeyboardModifiers modifiers = {}) {
            QStringList visited;
            for (int i = 0; i < presses; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
                QCoreApplication::processEvents();
                visited.append(QApplication::focusWidget()->objectName());
            }
            return visited;
        };
        // First-start settings: "Generate any word" and "Do not use options" are selected.
        QCOMPARE(walk(16),
                 QStringList({"Option1", "PushButton1", "Text2", "ListView1", "PushButton2",
                              "Combo1", "Text3", "Text4", "Combo2", "Combo3", "Check1",
                              "PushButton3", "PushButton4", "PushButton5", "Option6", "Text1"}));
        // Shift+Tab from Text1 goes back through the same stops in reverse.
        QCOMPARE(walk(2, Qt::ShiftModifier), QStringList({"Option6", "PushButton5"}));

        // The arrow keys move within a group and select.
        w.Option6->setFocus(Qt::TabFocusReason);
        // Down from Option6 wraps to Option3, the group's first option, and selects it, which
        // writes True to settings.
        QTest::keyClick(w.Option6, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), w.Option3);
        QVERIFY(w.Option3->isChecked());
        QCOMPARE(t.settings.values.value("Option3"), QString("True"));
        w.Option1->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w.Option1, Qt::Key_Down);
        QVERIFY(w.Option2->isChecked());
        w.Text1->setFocus(Qt::TabFocusReason);
        // Option2, now selected, replaces Option1 as its group's Tab stop.
        QCOMPARE(walk(2), QStringList({"Option2", "PushButton1"}));
        QCOMPARE(walk(6),
                 QStringList({"Text2", "ListView1", "PushButton2", "Combo1", "Option3", "Text3"}));

        // A group with none selected is entered at its first option in tab order.
        w.setOptionSelected(w.Option3, false);
        w.Combo1->setFocus(Qt::TabFocusReason);
        QCOMPARE(walk(1), QStringList{"Option3"});
        QTest::keyClick(w.Option3, Qt::Key_Down);
        QVERIFY(w.Option4->hasFocus() && w.Option4->isChecked());
    }

    void everyFocusableControlHasANameOfItsOwn() {
        TestWindow t;
        // A repeated name fails the test and names both controls that claim it.
        QMap<QString, QString> owners;  // accessible name -> control
        for (QWidget* control : t.window->findChildren<QWidget*>()) {
            // Only focusable controls that the window shows are checked.
            if (control->focusPolicy() == Qt::NoFocus || !control->isVisibleTo(t.window.get()))
                continue;
            QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(control);
            QVERIFY(spoken);
            // A control whose name is only what it holds (a combo box's current item, as Qt
            // has it on Linux) is announced by the first label naming it.
            const QString value = spoken->text(QAccessible::Value);
            QString name = spoken->text(QAccessible::Name);
            const auto labels = spoken->relations(QAccessible::Label);
            if (name == value && !labels.isEmpty())
                name = labels.first().first->text(QAccessible::Name);
            QVERIFY2(!name.trimmed().isEmpty(), qPrintable(control->objectName()));
            QVERIFY2(!owners.contains(name), qPrintable(name + " twice: " + owners.value(name) +
                                                        ", " + control->objectName()));
            owners.insert(name, control->objectName());
        }
        // Twenty named controls, the same as the twenty Tab stops listed above.
        QCOMPARE(owners.size(), 20);
        QCOMPARE(owners.value("Start character"), QString("Text3"));
        // A combo box says what it is for, neither its item nor its frame's title.
        QCOMPARE(owners.value("Which letter"), QString("Combo2"));
        QCOMPARE(owners.value("Letter must be"), QString("Combo3"));
        QCOMPARE(owners.value("Save layout"), QString("Combo1"));
    }

    void optionGroupsAreIndependentAndMayHaveNoneSelected() {
        TestWindow t;
        MainWindow& w = *t.window;
        // Selecting Option4 clears Option6 in its own group but leaves Option1 in the other group.
        w.Option4->click();
        QVERIFY(w.Option4->isChecked() && !w.Option6->isChecked());
        QVERIFY(w.Option1->isChecked());
        // Clearing Option4 this way leaves all four options of its group unchecked.
        w.setOptionSelected(w.Option4, false);
        for (QRadioButton* o : {w.Option3, w.Option4, w.Option5, w.Option6})
            QVERIFY(!o->isChecked());
        w.Option5->click();
        QVERIFY(w.Option5->isChecked());
        // The group is still exclusive after being emptied.
        w.Option3->click();
        QVERIFY(!w.Option5->isChecked());
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
