#include "TestWindow.h"
#include "app/SpreadsheetExportCommand.h"
#include "generation/StepFailure.h"
#include "results/ResultsModel.h"
#include "results/SpreadsheetApplication.h"
#include "results/SpreadsheetProgram.h"
#include "shell/AppFolder.h"
#include "shell/ErrorReport.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <functional>
#include <memory>

namespace {

// What the export asked of the application, one line a call, and what the window looked like
// at each call. A call named in `failAt` fails like a broken application would.
struct Recording {
    // Every call in order, beginning with the factory's "create"; the tests compare the list
    // whole.
    QStringList calls;
    // Prefix of the call that throws; when empty no call fails, because record also checks
    // isEmpty.
    QString failAt;
    // Set by any call other than "release" that finds the button enabled; only init's reset of the
    // Recording clears it.
    bool clearResultsEnabledDuringCalls = false;
    // Runs after the call is recorded and before the failure check, so a test can act in the
    // middle of the export at a chosen call.
    std::function<void(const QString& call)> onCall;
};

// Stands in for the application: every override only records a text form of its arguments, such as
// "value 2 1 apple" for row 2, column 1.
class RecordingSpreadsheet : public SpreadsheetApplication {
public:
    RecordingSpreadsheet(Recording& recording, QPushButton* clearResults)
        : m_recording(recording), m_clearResults(clearResults) {}

    void addWorkbook() override { record(QStringLiteral("addWorkbook")); }
    void setVisible(bool visible) override {
        record(QStringLiteral("visible ") + (visible ? "true" : "false"));
    }
    void setTitle(int column, const QString& title) override {
        record(QStringLiteral("title %1 %2").arg(column).arg(title));
    }
    void setValue(int row, int column, const QString& text) override {
        record(QStringLiteral("value %1 %2 %3").arg(row).arg(column).arg(text));
    }
    void autoFitColumns() override { record(QStringLiteral("autofit")); }
    void release() override { record(QStringLiteral("release")); }

private:
    // The call is appended before the throw, so a failing call is still the last entry, as the
    // failing test's expected lists show.
    void record(const QString& call) {
        m_recording.calls.append(call);
        // The hand-over comes after the list has been read; "Clear Results" is back on by then.
        if (m_clearResults->isEnabled() && call != QStringLiteral("release")) {
            m_recording.clearResultsEnabledDuringCalls = true;
        }
        if (m_recording.onCall) m_recording.onCall(call);
        if (call.startsWith(m_recording.failAt) && !m_recording.failAt.isEmpty()) {
            throw StepFailure(QStringLiteral("Automation error"));
        }
    }

    Recording& m_recording;
    QPushButton* m_clearResults;
};

// Builds the full report text the export is expected to show for a description and the `line`
// value of its failing step.
QString report(const QString& description, int line) {
    return error_report::text(description, SpreadsheetExportCommand::kLocation, line);
}

}  // namespace

class TestSpreadsheetExport : public QObject {
    Q_OBJECT

private:
    // Recreated in each init, so no test sees an earlier test's window or prompts.
    std::unique_ptr<TestWindow> t;
    Recording recording;
    // When set, the factory throws the missing-program failure right after logging "create".
    bool missing = false;

    // Rows with their ticks: "+word" is ticked.
    void fill(const QStringList& rows) {
        // Each row is listed on its own, so the tick lands on the row just added at count() - 1.
        for (const QString& row : rows) {
            const bool ticked = row.startsWith(QLatin1Char('+'));
            listWords(*t->window->results, {ticked ? row.mid(1) : row});
            if (ticked) t->window->results->setChecked(t->window->results->count() - 1, true);
        }
    }

    // PushButton5 starts the spreadsheet export.
    void exportList() { t->click(t->window->PushButton5); }

    // Every export that completes begins with create, addWorkbook and "visible true" and ends with
    // autofit and release.
    QStringList expected(const QStringList& middle) {
        return QStringList{"create", "addWorkbook", "visible true"} + middle +
               QStringList{"autofit", "release"};
    }

private Q_SLOTS:
    void init() {
        t = std::make_unique<TestWindow>();
        // Resets the call list, failAt, the flag and the hook together.
        recording = Recording{};
        missing = false;
        // The lambda captures `this`, so it reads `missing` and the current window at the moment
        // the export asks for an application.
        SpreadsheetApplication::setFactory([this]() -> std::unique_ptr<SpreadsheetApplication> {
            recording.calls.append(QStringLiteral("create"));
            if (missing) throw StepFailure(spreadsheet_program::kMissing);
            return std::make_unique<RecordingSpreadsheet>(recording, t->window->PushButton4);
        });
    }

    void cleanup() {
        // Cleared before the window goes, so no factory is left that refers to a destroyed test
        // window.
        SpreadsheetApplication::setFactory({});
        t.reset();
    }

    // With no rows the export never reaches the factory, so not even "create" is recorded.
    void emptyListStartsNothing() {
        exportList();
        QCOMPARE(recording.calls, QStringList());
        QCOMPARE(t->prompts.messages.size(), 0);
        QVERIFY(t->window->PushButton4->isEnabled());
    }

    // The title goes to sheet row 1 and list row i to sheet row i + 2; with rows 0 and 2 ticked
    // that gives "value 2 1 apple" and "value 4 1 cat", and sheet row 3 is never written.
    void writesTitlesAndTickedRowsAtTheirOwnSheetRows() {
        // None ticked: only the title.
        fill({"apple", "Bear", "cat"});
        exportList();
        QCOMPARE(recording.calls, expected({"title 1 Generated Words"}));

        // Rows 1 and 3 ticked: sheet rows 2 and 4, row 3 left empty.
        recording.calls.clear();
        t->window->results->setChecked(0, true);
        t->window->results->setChecked(2, true);
        exportList();
        QCOMPARE(recording.calls,
                 expected({"title 1 Generated Words", "value 2 1 apple", "value 4 1 cat"}));

        QCOMPARE(t->prompts.messages.size(), 0);
        QVERIFY(!recording.clearResultsEnabledDuringCalls);
        QVERIFY(t->window->PushButton4->isEnabled());
        // The export leaves the list as it was.
        QCOMPARE(t->rows(), QStringList({"apple", "Bear", "cat"}));
    }

    // Only the first column keeps its "=": "a=b==c" becomes "abc" and "=" becomes empty; cells
    // missing from a shorter row, such as the third "=x" row, are written as empty values.
    void equalsSignsStayInTheFirstColumnOnly() {
        t->window->results->setColumns({"Generated Words", "Note", "More"});
        t->window->results->appendRow({"=SUM(A1)", "a=b==c", "="});
        t->window->results->appendRow({"skipped", "x=y"});
        t->window->results->appendRow({"=x"});
        t->window->results->setChecked(0, true);
        t->window->results->setChecked(2, true);
        exportList();
        QCOMPARE(recording.calls,
                 expected({"title 1 Generated Words", "title 2 Note", "title 3 More",
                           "value 2 1 =SUM(A1)", "value 2 2 abc", "value 2 3 ", "value 4 1 =x",
                           "value 4 2 ", "value 4 3 "}));
        QCOMPARE(t->prompts.messages.size(), 0);
    }

    // Only "create" is recorded, and exactly one message appears, with the error report's title.
    void aMissingApplicationIsReportedOnce() {
        fill({"+apple", "+Bear", "cat"});
        missing = true;
        exportList();
        QCOMPARE(recording.calls, QStringList{"create"});
        QCOMPARE(t->prompts.messageTexts(),
                 QStringList{report(spreadsheet_program::kMissing, 110)});
        QCOMPARE(t->prompts.messages.first().title, error_report::kTitle);
        QVERIFY(t->window->PushButton4->isEnabled());
    }

    // Each case gives the failing prefix, the `line` value the report should carry, and the calls
    // up to and including the failing one.
    void aFailingApplicationIsReportedOnceAndNotHandedOver_data() {
        QTest::addColumn<QString>("failAt");
        QTest::addColumn<int>("line");
        QTest::addColumn<QStringList>("calls");
        const QStringList start{"create", "addWorkbook", "visible true"};
        QTest::newRow("workbook") << "addWorkbook" << 112 << QStringList{"create", "addWorkbook"};
        QTest::newRow("visible") << "visible" << 114 << start;
        QTest::newRow("title") << "title" << 124 << start + QStringList{"title 1 Generated Words"};
        QTest::newRow("value") << "value" << 150
                               << start + QStringList{"title 1 Generated Words", "value 2 1 a"};
        QTest::newRow("fit") << "autofit" << 164
                             << start + QStringList{"title 1 Generated Words", "value 2 1 a",
                                                    "value 3 1 b", "autofit"};
        QTest::newRow("release") << "release" << 166
                                 << start + QStringList{"title 1 Generated Words", "value 2 1 a",
                                                        "value 3 1 b", "autofit", "release"};
    }
    // Whichever step fails, including "release", gives exactly one report and PushButton4 is
    // enabled afterwards.
    void aFailingApplicationIsReportedOnceAndNotHandedOver() {
        QFETCH(QString, failAt);
        QFETCH(int, line);
        QFETCH(QStringList, calls);
        fill({"+a", "+b"});
        recording.failAt = failAt;
        exportList();
        QCOMPARE(recording.calls, calls);
        QCOMPARE(t->prompts.messageTexts(), QStringList{report("Automation error", line)});
        QVERIFY(t->window->PushButton4->isEnabled());
    }

    void aProgramThatStartsAndFailsIsReportedOnce() {
        if (!TAMBREL_POSIX) QSKIP("LibreOffice Calc's helper is the Linux side of the export");
        // The real application: our helper, beside the program, starts an office that fails.
        SpreadsheetApplication::setFactory({});
        // The real helper has to sit in the application folder for the real factory to start it.
        QVERIFY(QFile::copy(qEnvironmentVariable("TAMBREL_APP_DIR") + "/tambrel-calc",
                            app_folder::file("tambrel-calc")));
        QTemporaryDir bin;
        QFile office(bin.filePath("office"));
        QVERIFY(office.open(QIODevice::WriteOnly));
        // The script writes "no display" to stderr and exits with 1; the expected report joins the
        // script's path, the exit code and that text.
        office.write("#!/bin/sh\necho 'no display' >&2\nexit 1\n");
        office.close();
        office.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
        // Points the helper at the script only for this export; it is unset right after the click.
        qputenv("TAMBREL_SPREADSHEET", office.fileName().toUtf8());
        fill({"+apple"});
        exportList();
        qunsetenv("TAMBREL_SPREADSHEET");
        QCOMPARE(
            t->prompts.messageTexts(),
            QStringList{report(office.fileName() + " ended with exit code 1: no display", 110)});
        QVERIFY(t->window->PushButton4->isEnabled());
    }

    // Four ticked rows; the last two are removed once "one" has been written.
    void rowsDeletedDuringTheWalkEndItWithOneReport() {
        fill({"+one", "+two", "+three", "+four"});
        ResultsModel* results = t->window->results;
        recording.onCall = [results](const QString& call) {
            if (call != QStringLiteral("value 2 1 one")) return;
            // The user deletes the last two rows while the export yields.
            QMetaObject::invokeMethod(
                results,
                [results] {
                    // Removing index 3 before index 2 keeps index 2 valid for the second removal.
                    results->removeAt(3);
                    results->removeAt(2);
                },
                Qt::QueuedConnection);
            // Sleeping longer than kYieldBudgetMs makes the export yield, so the queued removal
            // runs. The expected calls show "two" still written, then "Index out of bounds"
            // reported when the walk reaches the removed rows.
            QThread::msleep(SpreadsheetExportCommand::kYieldBudgetMs + 5);
        };
        exportList();
        QCOMPARE(recording.calls,
                 expected({"title 1 Generated Words", "value 2 1 one", "value 3 1 two"}));
        QCOMPARE(t->prompts.messageTexts(), QStringList{report("Index out of bounds", 140)});
        QVERIFY(t->window->PushButton4->isEnabled());
    }

    // Closing the window in the hook stops the export right after "value 2 1 one": no autofit, no
    // release and no message.
    void closingTheWindowEndsTheExportWithoutHandingOver() {
        fill({"+one", "+two"});
        MainWindow* window = t->window.get();
        recording.onCall = [window](const QString& call) {
            if (call == QStringLiteral("value 2 1 one")) window->close();
        };
        exportList();
        QCOMPARE(recording.calls, QStringList({"create", "addWorkbook", "visible true",
                                               "title 1 Generated Words", "value 2 1 one"}));
        QCOMPARE(t->prompts.messages.size(), 0);
    }
};

// The test window and its widgets need a QApplication, which QTEST_MAIN creates.
QTEST_MAIN(TestSpreadsheetExport)
#include "tst_spreadsheet_export.moc"
