/*
 * Exercises the main window end to end: its state at start-up, a full run's rows and progress bar,
 * checking of the count and length fields, reports of database faults, and how a run ends on stop
 * or when the window closes. Each test builds a TestWindow, sets inputs and clicks PushButton1,
 * which returns once the run is over. Rows, recorded prompts, settings writes and opened pages are
 * then read from the TestWindow. Tests that interrupt a run queue a zero-delay single shot before
 * the click, so it fires while the run yields.
 */
#include "TestWindow.h"
#include "app/StartUp.h"
#include "results/ResultsModel.h"
#include "shell/Promotion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

namespace {
// The fixed text that error reports below carry before the number of the failing step.
const QString kReportLocation = "in Tambrel11/7/2013.Form1.PushButton1_Click at line ";
}

class TestGenerationRun : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startUpShowsTheDesignedWindow() {
        TestWindow t;
        MainWindow& w = *t.window;
        QVERIFY(t.loaded);
        QCOMPARE(w.windowTitle(), QString("Tambrel"));
        QCOMPARE(w.size(), QSize(1064, 337));
        QCOMPARE(w.Text1->text(), QString("100"));
        QCOMPARE(w.Text2->text(), QString("4"));
        QVERIFY(w.Option1->isChecked() && w.Option6->isChecked());
        QVERIFY(!w.Check1->isChecked());
        QCOMPARE(w.Combo1->currentText(), QString("Save as multiple lines"));
        QCOMPARE(w.Combo2->count(), 6);
        QCOMPARE(w.Combo2->itemText(3), QString("4rd"));
        QCOMPARE(w.Combo3->count(), 28);
        QCOMPARE(w.Combo3->itemText(27), QString("z"));
        QCOMPARE(w.results->columns(), QStringList({"Generated Words"}));
        QCOMPARE(w.PushButton1->text(), QString("Start Generating"));
        QVERIFY(t.prompts.messages.isEmpty());
    }

    // Each start seeds the generator from the clock: two starts list different words, and the
    // promotion's draw reaches the page opener on about one start in a hundred.
    void eachStartDrawsAfresh() {
        // Each pass calls start itself after a short sleep, so the clock-derived seed differs
        // between the two starts.
        TestWindow t(TestWindow::defaultWords(), false);
        t.fixedSeed = false;
        QList<QStringList> lists;
        for (int i = 0; i < 2; ++i) {
            QThread::msleep(2);
            t.start();
            t.window->Text1->setText("20");
            t.click(t.window->PushButton1);
            lists.append(t.rows());
        }
        QCOMPARE(lists[0].size(), 20);
        // Twenty draws from the ten default words coming out the same twice by chance has odds of
        // about (1/10)^20.
        QVERIFY(lists[0] != lists[1]);

        // 2,000 starts all miss a page opened on one start in a hundred with chance 0.99^2000,
        // about 2e-9; a fault that never opens it fails after them, in seconds.
        int starts = 2;
        t.openedPages.clear();
        while (t.openedPages.isEmpty() && starts < 2000) {
            QThread::msleep(1);
            t.start();
            ++starts;
        }
        // The loop stops at the first opening, so exactly one page, the promotion's home page, is
        // expected.
        QCOMPARE(t.openedPages, QList<QUrl>{promotion::kHomePage});
        qInfo("the home page opened on start %d", starts);
    }

    void aMissingDatabaseEndsTheProgramWithOneMessage() {
        TestWindow t(TestWindow::defaultWords(), false);
        // Deleting the file before formLoad makes start-up fail with a single message and no
        // settings written.
        QVERIFY(QFile::remove(t.databasePath()));
        QVERIFY(!formLoad(*t.window));
        QCOMPARE(t.prompts.messages.size(), 1);
        const auto& message = t.prompts.messages.first();
        QCOMPARE(message.text, QDir::toNativeSeparators(t.databasePath()) + " not found.");
        QCOMPARE(message.icon, MessageIcon::Exclamation);
        QCOMPARE(message.title, QString("Tambrel"));
        QVERIFY(t.settings.writes.isEmpty());
    }

    void aRunOfTenWords() {
        TestWindow t;
        MainWindow& w = *t.window;
        // Records every value the bar takes. Ten words step it by 10 each, and it returns to 0 at
        // the end.
        QSignalSpy bar(w.ProgressBar1, &QProgressBar::valueChanged);
        w.Text1->setText("10");
        t.click(w.PushButton1);
        QCOMPARE(t.rows().size(), 10);
        for (const QString& word : t.rows()) QVERIFY(TestWindow::defaultWords().contains(word));
        QList<int> values;
        for (const auto& call : bar) values.append(call.at(0).toInt());
        QCOMPARE(values, QList<int>({10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 0}));
        QCOMPARE(w.PushButton1->text(), QString("Start Generating"));
        QCOMPARE(w.mousePointer(), MainWindow::kPointerDefault);
        // stopFlag is left set once a run completes.
        QVERIFY(w.stopFlag);
        QVERIFY(t.prompts.messages.isEmpty());

        // A second run starts from an empty list.
        w.Text1->setText("3");
        // Three rows rather than thirteen shows that the list is cleared when a run starts.
        t.click(w.PushButton1);
        QCOMPARE(t.rows().size(), 3);
    }

    void countsAreRefusedOrRounded() {
        TestWindow t;
        MainWindow& w = *t.window;
        // A preset row shows that a refused count leaves the list untouched.
        listWords(*w.results, {"kept"});
        for (const QString& text : {QString("abc"), QString(""), QString("  ")}) {
            w.Text1->setText(text);
            t.click(w.PushButton1);
        }
        // 100000 is refused while 99999 is accepted further down, so 99999 is the largest count
        // allowed.
        w.Text1->setText("100000");
        t.click(w.PushButton1);
        QCOMPARE(t.prompts.messageTexts(),
                 QStringList({"Must be number.", "Must be number.", "Must be number.",
                              "The number is too big because it is larger than 100000"}));
        for (const auto& message : t.prompts.messages) {
            QCOMPARE(message.icon, MessageIcon::None);
            QCOMPARE(message.title, QString("Tambrel"));
        }
        QCOMPARE(t.rows(), QStringList({"kept"}));
        QCOMPARE(w.PushButton1->text(), QString("Start Generating"));

        t.prompts.messages.clear();
        w.Text1->setText("2.5");
        t.click(w.PushButton1);
        QCOMPARE(t.rows().size(), 2);
        // These counts come to zero or less, for example 0.4, and list nothing without any
        // message.
        for (const QString& text : {QString("-5"), QString("0.4"), QString("-1E10")}) {
            w.Text1->setText(text);
            t.click(w.PushButton1);
            QVERIFY2(t.rows().isEmpty(), qPrintable(text));
        }
        w.Text1->setText("99999");
        t.click(w.PushButton1);
        QCOMPARE(t.rows().size(), 99999);
        QVERIFY(t.prompts.messages.isEmpty());
    }

    void wordLengthSelectsTheCandidates() {
        TestWindow t;
        MainWindow& w = *t.window;
        w.Option2->setChecked(true);
        w.Text1->setText("20");
        w.Text2->setText("4");
        t.click(w.PushButton1);
        QCOMPARE(t.rows().size(), 20);
        for (const QString& word : t.rows()) QCOMPARE(word.size(), 4);

        // No default word is 40 letters long. The run lists nothing and, unlike an unmet filter,
        // raises no message.
        w.Text2->setText("40");
        t.click(w.PushButton1);
        QVERIFY(t.rows().isEmpty());
        QVERIFY(t.prompts.messages.isEmpty());
    }

    void aFailingQueryIsReportedOnceAndTheRunEnds() {
        TestWindow t;
        MainWindow& w = *t.window;
        w.Option2->setChecked(true);
        // With Option2 the length text reaches the database query. abc fails there as an unknown
        // column, and the second text also fails, each with one report at the same step.
        for (const QString& length : {QString("abc"), QString("4; drop table words")}) {
            w.Text2->setText(length);
            t.click(w.PushButton1);
        }
        QCOMPARE(t.prompts.messages.size(), 2);
        QVERIFY(t.prompts.messages[0].text.startsWith("no such column: abc\r\n" + kReportLocation +
                                                      "146\r\r"));
        QVERIFY(t.prompts.messages[1].text.contains(kReportLocation + "146\r\r"));
        QCOMPARE(t.prompts.messages[0].title, QString("Application Error"));
        QCOMPARE(w.PushButton1->text(), QString("Start Generating"));
        QCOMPARE(w.mousePointer(), MainWindow::kPointerDefault);

        // The words are all still there.
        w.Option1->setChecked(true);
        w.Text1->setText("5");
        t.click(w.PushButton1);
        QCOMPARE(t.rows().size(), 5);
    }

    void anUnreadableDatabaseIsReportedOnce() {
        TestWindow t;
        QFile file(t.databasePath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Overwriting the file with 2048 bytes of z makes it fail at an earlier step than the
        // query does.
        file.write(QByteArray(2048, 'z'));
        file.close();
        t.click(t.window->PushButton1);
        QCOMPARE(t.prompts.messages.size(), 1);
        QVERIFY(t.prompts.messages[0].text.startsWith("file is not a database\r\n" +
                                                      kReportLocation + "138\r\r"));
        QCOMPARE(t.window->PushButton1->text(), QString("Start Generating"));
    }

    void stopEndsALongRunWithAtMostOneMoreRow() {
        TestWindow t;
        MainWindow& w = *t.window;
        w.Text1->setText("99999");
        int rowsAtStop = -1;
        QString captionAfterStop;
        // Fires at the run's first yield. The click there stops the run instead of starting a new
        // one, even though the count is not a number.
        QTimer::singleShot(0, &w, [&] {
            // A count that is no number must not keep the run going.
            w.Text1->setText("abc");
            rowsAtStop = w.results->count();
            t.click(w.PushButton1);
            captionAfterStop = w.PushButton1->text();
        });
        t.click(w.PushButton1);
        QVERIFY(rowsAtStop >= 0);
        QCOMPARE(captionAfterStop, QString("Start Generating"));
        QVERIFY(t.rows().size() < 99999);
        // At most the word being drawn when stop was clicked is added after it.
        QVERIFY(t.rows().size() <= rowsAtStop + 1);
        QCOMPARE(w.ProgressBar1->value(), 0);
        QCOMPARE(w.mousePointer(), MainWindow::kPointerDefault);
        QVERIFY(t.prompts.messages.isEmpty());
    }

    void closingTheWindowEndsARun() {
        TestWindow t;
        MainWindow& w = *t.window;
        w.show();
        w.Text1->setText("99999");
        // The close is queued to fire during the run. The run must end, leaving the window
        // unloading, before all 99999 rows are listed.
        QTimer::singleShot(0, &w, [&] { w.close(); });
        t.click(w.PushButton1);
        QVERIFY(w.isUnloading());
        QVERIFY(t.rows().size() < 99999);
    }
};

QTEST_MAIN(TestGenerationRun)
#include "tst_generation_run.moc"
