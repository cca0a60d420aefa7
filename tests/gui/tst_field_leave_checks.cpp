#include "TestWindow.h"
#include "app/InputChecks.h"
#include "results/ResultsModel.h"
#include "results/ResultsView.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using input_checks::kNotNumeric;
using input_checks::kNotPositive;

namespace {

struct ShownWindow : TestWindow {
    ShownWindow() {
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
};

// Puts `text` into `field`, then leaves it with the Tab key and lets the posted check run;
// answers the messages shown for that one leave.
QStringList leaveWith(ShownWindow& t, QLineEdit* field, const QString& text) {
    field->setText(text);
    field->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    t.prompts.messages.clear();
    QTest::keyClick(field, Qt::Key_Tab);
    QCoreApplication::processEvents();
    return t.prompts.messageTexts();
}

}  // namespace

class TestFieldLeaveChecks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void countField_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("zero") << "0"
                              << "";
        QTest::newRow("negative") << "-5"
                                  << "";
        QTest::newRow("hundred") << "100"
                                 << "";
        QTest::newRow("letters") << "abc" << kNotNumeric;
        QTest::newRow("empty") << "" << kNotNumeric;
    }
    void countField() {
        QFETCH(QString, text);
        QFETCH(QString, refusal);
        ShownWindow t;
        MainWindow& w = *t.window;
        const QStringList shown = leaveWith(t, w.Text1, text);
        QCOMPARE(shown, refusal.isEmpty() ? QStringList() : QStringList{refusal});
        if (refusal.isEmpty()) {
            QVERIFY(QApplication::focusWidget() != w.Text1);
            return;
        }
        QCOMPARE(t.prompts.messages.first().icon, MessageIcon::Exclamation);
        QCOMPARE(t.prompts.messages.first().title, QStringLiteral("Tambrel"));
        QCOMPARE(QApplication::focusWidget(), w.Text1);
        // The refused entry stays, in the box and in the store.
        QCOMPARE(w.Text1->text(), text);
        QCOMPARE(t.settings.values.value("How Many"), text);
    }

    void lengthField_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("one") << "1"
                             << "";
        QTest::newRow("twelve") << "12"
                                << "";
        QTest::newRow("zero") << "0" << kNotPositive;
        QTest::newRow("negative") << "-3" << kNotPositive;
        QTest::newRow("half") << "0.5" << kNotPositive;
        QTest::newRow("letters") << "abc" << kNotNumeric;
        QTest::newRow("empty") << "" << kNotNumeric;
    }
    void lengthField() {
        QFETCH(QString, text);
        QFETCH(QString, refusal);
        ShownWindow t;
        MainWindow& w = *t.window;
        const QStringList shown = leaveWith(t, w.Text2, text);
        QCOMPARE(shown, refusal.isEmpty() ? QStringList() : QStringList{refusal});
        QCOMPARE(QApplication::focusWidget() == w.Text2, !refusal.isEmpty());
        QCOMPARE(w.Text2->text(), text);
    }

    void eachAttemptRepeatsTheMessageButTheFieldsNeverRefuseEachOther() {
        ShownWindow t;
        MainWindow& w = *t.window;
        w.Text2->setText(QStringLiteral("abc"));
        w.Text1->setText(QStringLiteral("x"));
        w.Text1->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
        t.prompts.messages.clear();
        for (int attempt = 1; attempt <= 3; ++attempt) {
            // Into the other refused field: only the field left speaks, once per leave.
            QTest::mouseClick(w.Text2, Qt::LeftButton);
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            QCOMPARE(t.prompts.messages.size(), attempt);
            QCOMPARE(QApplication::focusWidget(), w.Text1);
        }
        QCOMPARE(t.prompts.messageTexts(), QStringList(3, kNotNumeric));
        // Once the entry passes, the user moves on; leaving the length field then is checked.
        w.Text1->setText(QStringLiteral("5"));
        QTest::mouseClick(w.Text2, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), w.Text2);
        QTest::mouseClick(w.Combo1, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(t.prompts.messages.size(), 4);
        QCOMPARE(QApplication::focusWidget(), w.Text2);
        // Close any popup the click may have opened.
        w.Combo1->hidePopup();
    }

    void aQuickClickElsewhereWaitsForTheRefusal() {
        qputenv("TAMBREL_SPREADSHEET", "/nonexistent/spreadsheet");
        for (int target = 0; target < 7; ++target) {
            ShownWindow t;
            MainWindow& w = *t.window;
            QList<QWidget*> targets = {w.PushButton1, w.PushButton2, w.PushButton3,
                                       w.PushButton4, w.PushButton5, w.Option3};
            // A results row is picked on the press alone.
            targets.append(w.ListView1->viewport());
            QWidget* button = targets[target];
            listWords(*w.results, {"apple"});
            w.results->setChecked(0, true);
            w.Text1->setText(QStringLiteral("abc"));
            w.Text1->setFocus(Qt::OtherFocusReason);
            QCoreApplication::processEvents();
            t.prompts.messages.clear();
            // A tap: press and release arrive together, before the posted check can run.
            const QPoint at = button == w.ListView1->viewport()
                                  ? w.ListView1->visualRect(w.results->index(0, 0)).center()
                                  : QPoint(8, button->height() / 2);
            QTest::mousePress(button, Qt::LeftButton, {}, at);
            QTest::mouseRelease(button, Qt::LeftButton, {}, at);
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            const QString name = button->objectName();
            QCOMPARE(t.prompts.messageTexts(), QStringList{kNotNumeric});
            QVERIFY2(QApplication::focusWidget() == w.Text1, qPrintable(name));
            QVERIFY2(t.rows() == QStringList{"apple"}, qPrintable(name));
            QVERIFY2(t.prompts.asked == QStringList{"message"}, qPrintable(name));
            QVERIFY2(t.clipboard.calls.isEmpty(), qPrintable(name));
            QVERIFY2(!w.Option3->isChecked(), qPrintable(name));
            QVERIFY2(!w.ListView1->selectionModel()->hasSelection(), qPrintable(name));
        }
        qunsetenv("TAMBREL_SPREADSHEET");
    }

    void anotherWindowOrTheMessageBoxIsNoLeave() {
        ShownWindow t;
        MainWindow& w = *t.window;
        w.Text1->setText(QStringLiteral("abc"));
        w.Text1->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
        // The user switches to another window and back: the field was never left.
        {
            QLineEdit other;
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
        }
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCoreApplication::processEvents();
        QCOMPARE(t.prompts.messages.size(), 0);
        QCOMPARE(QApplication::focusWidget(), w.Text1);

        // A real message box takes the focus while it is up; that must not count as a leave.
        t.prompts.onMessage = [](const ScriptedPrompts::Message&) {
            QLineEdit box;
            box.show();
            box.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&box));
            QCoreApplication::processEvents();
        };
        QTest::keyClick(w.Text1, Qt::Key_Tab);
        QCoreApplication::processEvents();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCoreApplication::processEvents();
        QCOMPARE(t.prompts.messageTexts(), QStringList{kNotNumeric});
        QCOMPARE(QApplication::focusWidget(), w.Text1);
    }

    void closingTheWindowIsNeverHeldUp() {
        ShownWindow t;
        MainWindow& w = *t.window;
        w.Text1->setText(QStringLiteral("abc"));
        w.Text1->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
        // Closed while the message is up: the focus is not put back and nothing more is said.
        t.prompts.onMessage = [&w](const ScriptedPrompts::Message&) { w.close(); };
        QTest::keyClick(w.Text1, Qt::Key_Tab);
        QCoreApplication::processEvents();
        QCOMPARE(t.prompts.messages.size(), 1);
        QVERIFY(w.isUnloading());
        QVERIFY(w.window()->focusWidget() != w.Text1);
        QCoreApplication::processEvents();
        QCOMPARE(t.prompts.messages.size(), 1);
    }

    void closingBeforeTheCheckRunsSaysNothing() {
        ShownWindow t;
        MainWindow& w = *t.window;
        w.Text2->setText(QStringLiteral("0"));
        w.Text2->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
        QTest::keyClick(w.Text2, Qt::Key_Tab);
        w.close();
        QCoreApplication::processEvents();
        QCOMPARE(t.prompts.messages.size(), 0);
    }

    void destroyingTheWindowChecksNothing() {
        // The platform may activate a window after it was closed; a field that then holds the
        // focus loses it while it is being destroyed, when it is no longer a line edit. The
        // check must neither treat it as one nor speak.
        TestWindow t;
        MainWindow& w = *t.window;
        w.show();
        w.close();
        QCoreApplication::processEvents();
        w.Text1->setText(QStringLiteral("abc"));
        w.Text1->setFocus(Qt::OtherFocusReason);
        t.window.reset();
        QCoreApplication::processEvents();
        QCOMPARE(t.prompts.messages.size(), 0);
    }
};

QTEST_MAIN(TestFieldLeaveChecks)
#include "tst_field_leave_checks.moc"
