/*
 * Checks that changing the filter inputs while a generation run yields takes effect from the next
 * word drawn. Each test sets a start-letter filter and a large count, and uses onceRowsAreListed
 * to hook into the event loop: a zero-interval timer polls until the results model holds a row,
 * then records how many rows are listed and edits the filter. Once the click returns, rows up to
 * that count must meet the old filter and later rows the new one, or the run must end early when
 * the new filter matches nothing.
 */
#include "FilterSetup.h"
#include "TestWindow.h"
#include "app/MainWindow.h"
#include "results/ResultsModel.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace filter_setup;

namespace {

// True when the lowercased first character of word is in letters. An empty word never matches, so
// an empty row fails every check that uses this.
bool startsWithAnyOf(const QString& word, const QString& letters) {
    return !word.isEmpty() && letters.contains(word[0].toLower());
}

// Runs `act` at the first yield of the run by which some words are listed.
void onceRowsAreListed(MainWindow& w, std::function<void()> act) {
    // The timer is parented to the window, so it goes with it even if no row ever appears. An
    // interval of 0 fires on each pass of the event loop.
    auto* poll = new QTimer(&w);
    poll->setInterval(0);
    QObject::connect(poll, &QTimer::timeout, &w, [&w, poll, act] {
        // Keeps polling on later passes until some row is listed, so act never runs before the
        // first word is drawn.
        if (w.results->count() == 0) return;
        // Stopping the timer first keeps act from running twice. deleteLater defers destruction
        // because this timeout is still being handled.
        poll->stop();
        poll->deleteLater();
        act();
    });
    poll->start();
}

}  // namespace

// The window is read afresh for every word, so an edit made while a run yields applies from
// the next word drawn.
class TestFilterDuringRun : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void changeAppliesFromTheNextWord() {
        TestWindow t;
        MainWindow& w = *t.window;
        startsWith(w, "b");
        count(w, 99999);
        // Stays -1 until act runs. The checks below need it set to a count between 1 and the final
        // row total.
        int listedBefore = -1;
        // Every word drawn so far is listed by the time a yield runs this.
        onceRowsAreListed(w, [&] {
            listedBefore = w.results->count();
            w.Text3->setText("c");
        });
        t.click(w.PushButton1);
        const QStringList rows = t.rows();
        QCOMPARE(rows.size(), 99999);
        QVERIFY(listedBefore > 0 && listedBefore < rows.size());
        for (int i = 0; i < rows.size(); ++i) {
            // For example, with listedBefore 3, rows 0 to 2 must begin with b and rows from 3
            // onward with c.
            const QString expected = i < listedBefore ? "b" : "c";
            if (!startsWithAnyOf(rows[i], expected)) {
                QFAIL(qPrintable(QStringLiteral("row %1 is %2").arg(i).arg(rows[i])));
            }
        }
        QVERIFY(t.prompts.messages.isEmpty());
    }

    void switchingConstraintsDuringARun() {
        TestWindow t;
        MainWindow& w = *t.window;
        startsWith(w, "b");
        count(w, 99999);
        int listedBefore = -1;
        onceRowsAreListed(w, [&] {
            listedBefore = w.results->count();
            // After the switch only the end letter s applies, so only cats passes, and with Check1
            // set it is listed as Cats.
            w.Check1->setChecked(true);
            endsWith(w, "s");
        });
        t.click(w.PushButton1);
        const QStringList rows = t.rows();
        QCOMPARE(rows.size(), 99999);
        QVERIFY(listedBefore > 0);
        // The last row listed before the switch still met the old start-letter filter.
        QVERIFY(startsWithAnyOf(rows[listedBefore - 1], "b"));
        QCOMPARE(rows.mid(listedBefore).count("Cats"), rows.size() - listedBefore);
    }

    void changeThatNoWordMeetsEndsTheRun() {
        TestWindow t;
        MainWindow& w = *t.window;
        startsWith(w, "b");
        count(w, 99999);
        int listedBefore = -1;
        onceRowsAreListed(w, [&] {
            listedBefore = w.results->count();
            // No default word starts with z, so the run ends with one message and adds no row
            // after the edit.
            w.Text3->setText("z");
        });
        t.click(w.PushButton1);
        QVERIFY(listedBefore > 0);
        QCOMPARE(t.rows().size(), listedBefore);
        QCOMPARE(t.prompts.messageTexts(),
                 QStringList{QStringLiteral("No word matches the chosen options.")});
        QCOMPARE(w.PushButton1->text(), QStringLiteral("Start Generating"));
        QCOMPARE(w.mousePointer(), MainWindow::kPointerDefault);
    }
};

QTEST_MAIN(TestFilterDuringRun)
#include "tst_filter_during_run.moc"
