/*
 * Exports the list to the spreadsheet application as a table of numbered steps for steps::Runner.
 * A step returns kNext for the step after it, another step's number to jump to, or kEnd, and its
 * third number is where the walk goes on after that step fails. Titles go in first, one per list
 * column, then the cells of each ticked row. Loop positions live in the members, and yield() lets
 * events run between cells, so the list can shrink mid-walk and each loop body re-checks its
 * bounds. kFit and kFinish close the walk.
 */
#include "app/SpreadsheetExportCommand.h"

#include "app/MainWindow.h"
#include "generation/StepFailure.h"
#include "results/ResultsModel.h"
#include "results/SpreadsheetApplication.h"
#include "shell/ErrorReport.h"
#include "shell/Steps.h"

#include <QCoreApplication>
#include <QPushButton>

using steps::kEnd;
using steps::kNext;

// Passed with the prompts to error_report::reporter, and the runner is given that reporter for
// failures in this command's steps.
const QString SpreadsheetExportCommand::kLocation =
    QStringLiteral("in Tambrel11/7/2013.Form1.PushButton5_Click ");

namespace {
// Rows deleted while the walk yields leave positions behind the list's end.
const QString kOutOfBounds = QStringLiteral("Index out of bounds");

// A failing application, or a list that ended early, stops the walk here: what was written
// is fitted and handed over (unless the application itself failed), and the command ends.
constexpr int kFit = 164;
constexpr int kFinish = 166;
}  // namespace

SpreadsheetExportCommand::SpreadsheetExportCommand(MainWindow& window) : m_window(window) {}

// Defined here, not in the header, because destroying the unique_ptr member needs
// SpreadsheetApplication complete, and only this file includes it.
SpreadsheetExportCommand::~SpreadsheetExportCommand() = default;

void SpreadsheetExportCommand::run() {
    MainWindow& w = m_window;
    steps::Runner runner(
        {
            {106, [&w] { return w.results->count() > 0 ? kNext : kEnd; }, 108},
            {108,
             [&w] {
                 // Stays disabled for the whole walk; finish() turns it back on.
                 w.PushButton4->setEnabled(false);
                 return kNext;
             },
             110},
            {110, [this] { return createApplication(); }, kFit},
            {112, [this] { return call([](auto& app) { app.addWorkbook(); }); }, kFit},
            {114, [this] { return call([](auto& app) { app.setVisible(true); }); }, kFit},
            {116,
             [this] {
                 m_col = 1;
                 return kNext;
             },
             kNext},
            {118, [this] { return columnLoopHead(); }, 134},
            {120, [this] { return yield(); }, 122},
            // Both branches write the title; the first column is kept apart as the list's own.
            {122, [this] { return m_c == 1 ? kNext : 128; }, kNext},
            {124, [this] { return title(); }, kFit},
            {126,
             [this] {
                 ++m_col;
                 return 132;
             },
             132},
            {128, [this] { return title(); }, kFit},
            {130,
             [this] {
                 ++m_col;
                 return kNext;
             },
             132},
            {132,
             [this] {
                 ++m_c;
                 return 118;
             },
             134},
            {134,
             [this] {
                 // Sheet row 1 holds the titles, so list row m_r = 1 lands in sheet row 2, and the
                 // two advance together.
                 m_row = 2;
                 return kNext;
             },
             kNext},
            {136, [this] { return rowLoopHead(); }, kFit},
            {138, [this] { return yield(); }, 140},
            {140, [this] { return tickTest(); }, kFit},
            {142,
             [this] {
                 // The cell loop is reopened for each row, so cellLoopHead() rereads the column
                 // count and starts m_c at 1 again.
                 m_col = 1;
                 m_cellLoopStarted = false;
                 return kNext;
             },
             kNext},
            {144, [this] { return cellLoopHead(); }, 160},
            {146, [this] { return yield(); }, 148},
            {148, [this] { return m_c == 1 ? kNext : 154; }, kNext},
            {150, [this] { return firstCell(); }, kFit},
            {152,
             [this] {
                 ++m_col;
                 return 158;
             },
             158},
            {154, [this] { return laterCell(); }, kFit},
            {156,
             [this] {
                 ++m_col;
                 return kNext;
             },
             158},
            {158,
             [this] {
                 ++m_c;
                 return 144;
             },
             160},
            {160,
             [this] {
                 // tickTest() also jumps here for an unticked row, so that row's sheet row stays
                 // empty. With row 2 unticked, row 3 still goes into sheet row 4.
                 ++m_row;
                 return kNext;
             },
             162},
            {162,
             [this] {
                 ++m_r;
                 return 136;
             },
             kFit},
            {kFit, [this] { return fitColumns(); }, kFinish},
            {kFinish, [this] { return finish(); }, kEnd},
        },
        error_report::reporter(w.services().prompts, kLocation));
    // Started before the walk, so the first yield() measures from the start of the command.
    m_sinceYield.start();
    runner.run();
}

int SpreadsheetExportCommand::createApplication() {
    m_application = SpreadsheetApplication::create();
    return kNext;
}

// Once m_application is reset, fitColumns() and finish() find it null and never touch the
// application again; the rethrown exception leaves the step failed.
int SpreadsheetExportCommand::call(const std::function<void(SpreadsheetApplication&)>& action) {
    try {
        action(*m_application);
    } catch (...) {
        // A failing application is reported once; nothing more is asked of it.
        m_application.reset();
        throw;
    }
    return kNext;
}

int SpreadsheetExportCommand::yield() {
    if (m_window.isUnloading()) return kEnd;  // the program is ending: nothing is handed over
    // Events are handled at most once per kYieldBudgetMs (10 ms) of walking; calls within the
    // budget return straight away.
    if (m_sinceYield.elapsed() < kYieldBudgetMs) return kNext;
    QCoreApplication::processEvents();
    m_sinceYield.restart();
    // Handling events can start the window's unloading, so it is checked again.
    return m_window.isUnloading() ? kEnd : kNext;
}

int SpreadsheetExportCommand::columnLoopHead() {
    if (!m_columnLoopStarted) {
        m_columnLoopStarted = true;
        // Read once, when the loop is first entered; title() counts the columns again on every
        // call.
        m_columnCount = static_cast<std::int32_t>(m_window.results->columns().size());
        m_c = 1;
    }
    // Past the last column the walk goes to 134, where the rows start; with no columns that
    // happens at once.
    return m_c > m_columnCount ? 134 : kNext;
}

int SpreadsheetExportCommand::rowLoopHead() {
    if (!m_rowLoopStarted) {
        m_rowLoopStarted = true;
        m_rowCount = m_window.results->count();
        m_r = 1;
    }
    // Once every row has been walked, the export goes straight to kFit.
    return m_r > m_rowCount ? kFit : kNext;
}

int SpreadsheetExportCommand::cellLoopHead() {
    if (!m_cellLoopStarted) {
        m_cellLoopStarted = true;
        m_columnCount = static_cast<std::int32_t>(m_window.results->columns().size());
        m_c = 1;
    }
    return m_c > m_columnCount ? 160 : kNext;
}

int SpreadsheetExportCommand::title() {
    const QStringList columns = m_window.results->columns();
    // The list may have lost columns while yield() ran events, so m_c is checked against the
    // current list before it is used as a 1-based index.
    if (m_c > columns.size()) throw StepFailure(kOutOfBounds);
    const QString& text = columns[m_c - 1];
    return call([this, &text](SpreadsheetApplication& app) { app.setTitle(m_col, text); });
}

int SpreadsheetExportCommand::tickTest() {
    if (m_r > m_window.results->count()) throw StepFailure(kOutOfBounds);
    // Rows are 1-based here and 0-based in the model; an unticked row jumps to 160 and skips its
    // cells.
    return m_window.results->isChecked(m_r - 1) ? kNext : 160;
}

int SpreadsheetExportCommand::firstCell() {
    if (m_r > m_window.results->count()) throw StepFailure(kOutOfBounds);
    // The first column is written from text() as it is, with any "=" kept, unlike laterCell().
    const QString text = m_window.results->text(m_r - 1);
    return call([this, &text](SpreadsheetApplication& app) { app.setValue(m_row, m_col, text); });
}

int SpreadsheetExportCommand::laterCell() {
    if (m_r > m_window.results->count()) throw StepFailure(kOutOfBounds);
    // Later columns lose every "=", so none of them can start a formula.
    const QString text = m_window.results->cell(m_r - 1, m_c - 1).remove(QLatin1Char('='));
    return call([this, &text](SpreadsheetApplication& app) { app.setValue(m_row, m_col, text); });
}

int SpreadsheetExportCommand::fitColumns() {
    // After call() has dropped a failed application there is nothing to fit, and the walk goes on
    // to finish.
    if (!m_application) return kFinish;
    return call([](SpreadsheetApplication& app) { app.autoFitColumns(); });
}

int SpreadsheetExportCommand::finish() {
    m_window.PushButton4->setEnabled(true);
    if (m_application) {
        // Released once, even when handing over fails.
        const std::unique_ptr<SpreadsheetApplication> application = std::move(m_application);
        application->release();
    }
    return kEnd;
}
