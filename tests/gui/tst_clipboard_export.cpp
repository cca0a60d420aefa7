/*
 * Tests the copy button: only ticked rows reach the clipboard fake, each followed by CRLF, after a
 * clear call, and then one plain message appears. An empty list leaves the clipboard as it was,
 * yet the message still shows, while a list with nothing ticked empties it. The copy walk yields
 * to the event loop. A row deleted meanwhile ends it with one error report, and a closed window
 * ends it silently; in both cases the clipboard is untouched.
 */
#include "TestWindow.h"
#include "app/ClipboardCommand.h"
#include "results/ResultsModel.h"
#include "results/ResultsView.h"
#include "shell/ErrorReport.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// The exact success text, compared whole, including both carriage returns between its sentences.
const QString kCopied =
    "Results have been copied to the clipboard.\r\rClick a text area where you normally type "
    "and press Ctrl+V to paste the clipboard.";

// A successful copy shows exactly one message, with no icon and the application's title.
void verifyCopiedMessage(const ScriptedPrompts& prompts) {
    QCOMPARE(prompts.messages.size(), 1);
    QCOMPARE(prompts.messages.first().text, kCopied);
    QCOMPARE(prompts.messages.first().icon, MessageIcon::None);
    QCOMPARE(prompts.messages.first().title, QString("Tambrel"));
}

}  // namespace

class TestClipboardExport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tickedRowsReachTheClipboard() {
        TestWindow t;
        MainWindow& w = *t.window;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        listWords(*w.results, {"apple", "Bear", "cat"});
        // Ticked as a user does: select two rows, Space.
        w.ListView1->setCurrentIndex(w.results->index(0, 0));
        w.ListView1->selectionModel()->select(w.results->index(2, 0), QItemSelectionModel::Select);
        QTest::keyClick(w.ListView1, Qt::Key_Space);
        bool clearOffWhileShown = false;
        // Samples the Clear button while the message is up; it must already be enabled again by
        // then.
        t.prompts.onMessage = [&](const ScriptedPrompts::Message&) {
            clearOffWhileShown = !w.PushButton4->isEnabled();
        };
        t.click(w.PushButton3);
        QCOMPARE(t.clipboard.calls, (QStringList{"clear", "setText"}));
        QCOMPARE(t.clipboard.text, QString("apple\r\ncat\r\n"));
        verifyCopiedMessage(t.prompts);
        QVERIFY(!clearOffWhileShown);
        QCOMPARE(t.rows(), (QStringList{"apple", "Bear", "cat"}));
    }

    void emptyListLeavesTheClipboardAlone() {
        TestWindow t;
        t.clipboard.text = "earlier";
        t.click(t.window->PushButton3);
        // No clear or setText call at all, though the success message is still shown.
        QVERIFY(t.clipboard.calls.isEmpty());
        QCOMPARE(t.clipboard.text, QString("earlier"));
        verifyCopiedMessage(t.prompts);
    }

    void nothingTickedEmptiesTheClipboard() {
        TestWindow t;
        listWords(*t.window->results, {"apple", "Bear"});
        t.clipboard.text = "earlier";
        t.click(t.window->PushButton3);
        QCOMPARE(t.clipboard.calls, (QStringList{"clear", "setText"}));
        // Rows exist but none is ticked, so clear and setText run and leave an empty text.
        QCOMPARE(t.clipboard.text, QString());
        verifyCopiedMessage(t.prompts);
    }

    void rowDeletedDuringTheWalk() {
        TestWindow t;
        MainWindow& w = *t.window;
        listWords(*w.results, {"apple", "Bear", "cat", "dog"});
        for (int r = 0; r < 4; ++r) w.results->setChecked(r, true);
        // Row 1 is current, so the posted Delete removes "Bear" from four ticked rows.
        w.ListView1->setCurrentIndex(w.results->index(1, 0));
        t.clipboard.text = "earlier";
        // The Delete key reaches the list in the walk's first yield; the walk also sees
        // "Clear Results" switched off.
        QCoreApplication::postEvent(w.ListView1,
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_Delete, {}));
        bool clearOffDuringWalk = false;
        // A zero-delay timer fires inside the walk's first yield, where Clear must be disabled.
        QTimer::singleShot(0, &w, [&] { clearOffDuringWalk = !w.PushButton4->isEnabled(); });
        ClipboardCommand(w, 0).run();

        QVERIFY(clearOffDuringWalk);
        // The walk counted four rows but only three remain, which gives the out-of-bounds report
        // below.
        QCOMPARE(t.rows(), (QStringList{"apple", "cat", "dog"}));
        // One report for the walk, no success message, the clipboard untouched.
        QCOMPARE(t.prompts.messageTexts(),
                 QStringList{
                     error_report::text("Index out of bounds", ClipboardCommand::kLocation, 108)});
        QCOMPARE(t.prompts.messages.first().icon, MessageIcon::Exclamation);
        QVERIFY(t.clipboard.calls.isEmpty());
        // Clear is enabled again once the failed walk ends.
        QVERIFY(w.PushButton4->isEnabled());

        // A walk left alone copies the rows that are there now.
        t.prompts.messages.clear();
        // The three rows left are all still ticked, so a second walk copies them in order.
        ClipboardCommand(w, 0).run();
        QCOMPARE(t.clipboard.text, QString("apple\r\ncat\r\ndog\r\n"));
        verifyCopiedMessage(t.prompts);
    }

    void windowClosedDuringTheWalk() {
        TestWindow t;
        MainWindow& w = *t.window;
        w.show();
        listWords(*w.results, {"apple", "Bear"});
        w.results->setChecked(0, true);
        // The close lands in the walk's yield; the walk then stops without copying or speaking.
        QTimer::singleShot(0, &w, [&] { w.close(); });
        ClipboardCommand(w, 0).run();
        QVERIFY(w.isUnloading());
        QVERIFY(t.clipboard.calls.isEmpty());
        QVERIFY(t.prompts.messages.isEmpty());
    }
};

QTEST_MAIN(TestClipboardExport)
#include "tst_clipboard_export.moc"
