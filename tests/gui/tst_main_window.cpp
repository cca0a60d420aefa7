#include "TestWindow.h"
#include "results/ResultsView.h"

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
        QCOMPARE(w.ListView1->header()->sectionSize(0), 467);
        QCOMPARE(w.Option5->text(), "The" + QString(35, ' ') + "letter must be a");
        QCOMPARE(w.PushButton1->font().pointSizeF(), 11.25);
        QVERIFY(w.PushButton1->font().bold());
        QCOMPARE(w.font().family(), QString("Arial"));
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
        QWidget* current = w.Text1;
        for (int i = 1; i < expected.size(); ++i) {
            current = current->nextInFocusChain();
            while (current->focusPolicy() == Qt::NoFocus || !expected.contains(current)) {
                current = current->nextInFocusChain();
            }
            QCOMPARE(current->objectName(), expected[i]->objectName());
        }
    }

    void optionGroupsAreIndependentAndMayHaveNoneSelected() {
        TestWindow t;
        MainWindow& w = *t.window;
        w.Option4->click();
        QVERIFY(w.Option4->isChecked() && !w.Option6->isChecked());
        QVERIFY(w.Option1->isChecked());
        w.setOptionSelected(w.Option4, false);
        for (QRadioButton* o : {w.Option3, w.Option4, w.Option5, w.Option6})
            QVERIFY(!o->isChecked());
        w.Option5->click();
        QVERIFY(w.Option5->isChecked());
        w.Option3->click();
        QVERIFY(!w.Option5->isChecked());
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
