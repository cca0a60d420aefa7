/*
 * Runs steps::Runner over tables of numbered steps and checks which steps ran and what was
 * reported. Each row holds a line, a callable that returns where to go next (kNext for the
 * following row, kEnd to stop, or a line to jump to), and where to resume if the callable throws.
 * The reporter built by recorder stores each failure as "description@line". init empties both
 * lists before every test function, so each test sees only its own run. The last test checks the
 * text error_report::text builds.
 */
#include "generation/StepFailure.h"
#include "shell/ErrorReport.h"
#include "shell/Steps.h"

#include <QTest>

using steps::kEnd;
using steps::kNext;

class TestSteps : public QObject {
    Q_OBJECT

    QStringList m_trace;
    // Each failure the runner reported, as description@line, in the order they came.
    QStringList m_reports;

    // The lambda captures this, so a runner holding it must not outlive the test object.
    steps::Reporter recorder() {
        return [this](const QString& description, int line) {
            m_reports.append(description + "@" + QString::number(line));
        };
    }
    // The default next of kNext goes on to the following row; any other value is returned
    // unchanged as the jump target.
    std::function<int()> trace(int line, int next = kNext) {
        return [this, line, next] {
            m_trace.append(QString::number(line));
            return next;
        };
    }
    // The line is logged before the throw, so the trace shows that the failing step was entered.
    std::function<int()> fail(int line) {
        return [this, line]() -> int {
            m_trace.append(QString::number(line));
            throw StepFailure("Overflow");
        };
    }

private Q_SLOTS:
    void init() {
        m_trace.clear();
        m_reports.clear();
    }

    // Trace: 102 fails and resumes at its row's next, 104; 104 fails and resumes at 110, skipping
    // 106; 112 fails with kEnd, so 114 never runs.
    void failuresAreReportedAndTheHandlerGoesOnWhereTheTableSays() {
        steps::Runner runner({{100, trace(100), kNext},
                              {102, fail(102), kNext},  // ordinary step: the next one
                              {104, fail(104), 110},    // a guarded group: its first step
                              {106, trace(106), kNext},
                              {110, trace(110), kNext},
                              {112, fail(112), kEnd},  // a step that ends the handler
                              {114, trace(114), kNext}},
                             recorder());
        runner.run();
        QCOMPARE(m_trace, QStringList({"100", "102", "104", "110", "112"}));
        QCOMPARE(m_reports, QStringList({"Overflow@102", "Overflow@104", "Overflow@112"}));
    }

    void jumpsLoopsAndEnds() {
        int i = 0;
        // Step 100 returns its own line while ++i is 1 or 2, running again without logging, and
        // returns kNext once i reaches 3; 102 then jumps over 104 to 106, which ends the run.
        steps::Runner runner({{100, [&] { return ++i < 3 ? 100 : kNext; }, kNext},
                              {102, trace(102, 106), kNext},
                              {104, trace(104), kNext},
                              {106, trace(106, kEnd), kNext},
                              {108, trace(108), kNext}},
                             recorder());
        runner.run();
        QCOMPARE(i, 3);
        QCOMPARE(m_trace, QStringList({"102", "106"}));
        m_trace.clear();
        // Starting at 104 skips step 100, so i stays at 3.
        runner.run(104);
        QCOMPARE(m_trace, QStringList({"104", "106"}));
        QVERIFY(m_reports.isEmpty());
    }

    void aJumpToAMissingLineIsAProgrammingError() {
        steps::Runner runner({{100, trace(100, 101), kNext}}, recorder());
        QVERIFY_THROWS_EXCEPTION(std::logic_error, runner.run());
    }

    void otherExceptionsAreReportedWithTheirText() {
        // A std::runtime_error is reported with its what() text and the step's line, and kEnd
        // stops the run.
        steps::Runner runner({{100, []() -> int { throw std::runtime_error("disk full"); }, kEnd}},
                             recorder());
        runner.run();
        QCOMPARE(m_reports, QStringList({"disk full@100"}));
    }

    void reportTextHasFourLines() {
        const QString text =
            error_report::text("Overflow", "in Tambrel11/7/2013.Form1.PushButton1_Click ", 162);
        QCOMPARE(text, QString("Overflow\r\nin Tambrel11/7/2013.Form1.PushButton1_Click at line "
                               "162\r\rPlease email screenshot of this message to ") +
                           error_report::kSupportAddress);
        QVERIFY(error_report::text("x", "in y ", -5).contains("at line 5\r\r"));
    }
};

QTEST_APPLESS_MAIN(TestSteps)
#include "tst_steps.moc"
