#include "TestWindow.h"
#include "app/StartUp.h"
#include "results/ResultsView.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

// A window loaded with the shipped hand pointer, or without one.
std::unique_ptr<TestWindow> shownWindow(bool withHand) {
    auto t = std::make_unique<TestWindow>(TestWindow::defaultWords(), false);
    if (withHand) {
        QFile::copy(qEnvironmentVariable("TAMBREL_APP_DIR") + "/HAND-M.CUR",
                    t->folder.filePath("HAND-M.CUR"));
    }
    t->loaded = formLoad(*t->window);
    t->window->show();
    if (!QTest::qWaitForWindowExposed(t->window.get())) return nullptr;
    return t;
}

void moveOver(QWidget* widget, QPoint at) {
    QTest::mouseMove(widget, at);
    QCoreApplication::processEvents();
}
void moveOver(QWidget* widget) {
    moveOver(widget, widget->rect().center());
}

// A point of the window's own surface, right of the two columns.
void moveOverSurface(MainWindow& w) {
    const QPoint surface(w.width() - 3, w.height() / 2);
    QVERIFY(!w.childAt(surface));
    moveOver(&w, surface);
}

}  // namespace

class TestPointerFeedback : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void handOverEveryButtonArrowOverSurfaceFramesAndList() {
        const auto t = shownWindow(true);
        QVERIFY(t && t->loaded);
        MainWindow& w = *t->window;
        QVERIFY(w.hasCustomPointer());
        for (QPushButton* button :
             {w.PushButton1, w.PushButton2, w.PushButton3, w.PushButton4, w.PushButton5}) {
            moveOverSurface(w);
            QCOMPARE(w.mousePointer(), MainWindow::kPointerDefault);
            QCOMPARE(button->cursor().shape(), Qt::ArrowCursor);
            moveOver(button);
            QCOMPARE(w.mousePointer(), MainWindow::kPointerHand);
            // The hand from the cursor file, pointing with its fingertip.
            QCOMPARE(button->cursor().shape(), Qt::BitmapCursor);
            QCOMPARE(button->cursor().hotSpot(), QPoint(5, 0));
            QCOMPARE(button->cursor().pixmap().size(), QSize(32, 32));
        }

        // A frame's own surface, beside its title.
        for (QGroupBox* frame : {w.Frame1, w.Frame2, w.Frame3, w.Frame4}) {
            moveOver(w.PushButton3);
            QCOMPARE(w.mousePointer(), MainWindow::kPointerHand);
            const QPoint besideTitle(frame->width() - 8, 4);
            QVERIFY(!frame->childAt(besideTitle));
            moveOver(frame, besideTitle);
            QCOMPARE(w.mousePointer(), MainWindow::kPointerDefault);
        }
        for (QWidget* list : {w.ListView1->viewport(), w.ListView1->header()->viewport()}) {
            moveOver(w.PushButton4);
            moveOver(list);
            QCOMPARE(w.mousePointer(), MainWindow::kPointerDefault);
        }

        // Controls without pointer handling leave the hand as it is.
        moveOver(w.PushButton1);
        for (QWidget* other : QList<QWidget*>{w.Text1, w.Option3, w.Combo1}) {
            moveOver(other);
            QCOMPARE(w.mousePointer(), MainWindow::kPointerHand);
        }
    }

    void hourglassOfARunStaysOverTheButtons() {
        const auto t = shownWindow(true);
        QVERIFY(t && t->loaded);
        MainWindow& w = *t->window;
        w.Text1->setText("99999");
        QList<int> duringRun;
        Qt::CursorShape shapeDuringRun = Qt::ArrowCursor;
        const QList<QLineEdit*> texts = {w.Text1, w.Text2, w.Text3, w.Text4};
        QList<Qt::CursorShape> textShapesDuringRun;
        QTimer::singleShot(0, &w, [&] {
            for (QLineEdit* text : texts) textShapesDuringRun.append(text->cursor().shape());
            moveOver(w.PushButton2);
            duringRun.append(w.mousePointer());
            shapeDuringRun = w.PushButton2->cursor().shape();
            moveOverSurface(w);
            duringRun.append(w.mousePointer());
            moveOver(w.ListView1->viewport());
            duringRun.append(w.mousePointer());
            // "Stop", a click that lands with the pointer on the start button.
            t->click(w.PushButton1);
        });
        // The click moves the pointer onto the button first: the hand, then the run's hourglass.
        t->click(w.PushButton1);
        QCOMPARE(duringRun, QList<int>({MainWindow::kPointerBusy, MainWindow::kPointerBusy,
                                        MainWindow::kPointerBusy}));
        QCOMPARE(shapeDuringRun, Qt::WaitCursor);
        // The text boxes too: the hourglass covers the whole window.
        QCOMPARE(textShapesDuringRun, QList<Qt::CursorShape>(4, Qt::WaitCursor));
        for (QLineEdit* text : texts) QCOMPARE(text->cursor().shape(), Qt::IBeamCursor);
        // The run over, the arrow shows although the pointer rests on a button...
        QCOMPARE(w.mousePointer(), MainWindow::kPointerDefault);
        QCOMPARE(w.PushButton1->cursor().shape(), Qt::ArrowCursor);
        // ...until the mouse moves again.
        moveOver(w.PushButton1, QPoint(5, 5));
        QCOMPARE(w.mousePointer(), MainWindow::kPointerHand);
    }

    void withoutTheCursorFileButtonsShowTheArrow() {
        const auto t = shownWindow(false);
        QVERIFY(t && t->loaded);
        MainWindow& w = *t->window;
        QVERIFY(!w.hasCustomPointer());
        moveOver(w.PushButton5);
        QCOMPARE(w.mousePointer(), MainWindow::kPointerHand);
        QCOMPARE(w.PushButton5->cursor().shape(), Qt::ArrowCursor);
    }

    void damagedCursorFileIsLeftOut() {
        auto t = std::make_unique<TestWindow>(TestWindow::defaultWords(), false);
        QFile file(t->folder.filePath("HAND-M.CUR"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a cursor");
        file.close();
        QVERIFY(formLoad(*t->window));
        QVERIFY(!t->window->hasCustomPointer());
    }
};

QTEST_MAIN(TestPointerFeedback)
#include "tst_pointer_feedback.moc"
