/*
 * Drives the spreadsheet helper process over its standard input and output. Each request is one
 * compact JSON object on a line, and each answer is one JSON line whose "ok" is true or whose
 * "error" carries a message. The constructor starts the helper and waits for its first answer
 * before any request is sent. Cells only collect in m_sheet until autoFitColumns sends them in one
 * "fill" request, so addWorkbook must come first. Every failure surfaces as StepFailure.
 */
#include "results/CalcSpreadsheet.h"

#include "generation/StepFailure.h"
#include "results/SpreadsheetProgram.h"
#include "shell/AppFolder.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

namespace {
const QString kHelper = QStringLiteral("tambrel-calc");
// Reaching the office may mean starting it on a new profile; the helper gives up after 90 s.
constexpr int kReachMs = 120000;
// The time allowed for the answer to each later request, and for the helper to end on release.
constexpr int kAnswerMs = 60000;
}  // namespace

std::unique_ptr<SpreadsheetApplication> CalcSpreadsheet::create() {
    const QString program = spreadsheet_program::find();
    if (program.isEmpty()) throw StepFailure(spreadsheet_program::kMissing);
    const QString helper = app_folder::file(kHelper);
    if (!QFileInfo(helper).isExecutable()) {
        throw StepFailure(QStringLiteral("The spreadsheet helper %1 is missing.")
                              .arg(QDir::toNativeSeparators(helper)));
    }
    return std::make_unique<CalcSpreadsheet>(helper, program, spreadsheet_program::arguments());
}

CalcSpreadsheet::CalcSpreadsheet(const QString& helper, const QString& program,
                                 const QStringList& arguments) {
    m_helper.setProgram(helper);
    m_helper.setArguments(QStringList{program} + arguments);
    // The start is not checked here; if the helper never runs, awaitAnswer sees NotRunning and
    // reports why.
    m_helper.start();
    try {
        awaitAnswer(kReachMs);
    } catch (...) {
        // A constructor that throws never runs the destructor, so the helper is stopped here
        // before the failure passes on.
        stop();
        throw;
    }
}

CalcSpreadsheet::~CalcSpreadsheet() {
    stop();
}

void CalcSpreadsheet::stop() {
    if (m_helper.state() == QProcess::NotRunning) return;
    // End of input ends the helper; the office and whatever it was given stay.
    m_helper.closeWriteChannel();
    // The helper gets five seconds to end on its own before it is killed.
    if (!m_helper.waitForFinished(5000)) {
        m_helper.kill();
        m_helper.waitForFinished();
    }
}

void CalcSpreadsheet::addWorkbook() {
    ask({{QStringLiteral("op"), QStringLiteral("new")}});
    m_workbook = true;
}

void CalcSpreadsheet::setVisible(bool visible) {
    if (visible) ask({{QStringLiteral("op"), QStringLiteral("show")}});
}

void CalcSpreadsheet::setTitle(int column, const QString& title) {
    // Titles are simply the cells of row 1.
    setValue(1, column, title);
}

void CalcSpreadsheet::setValue(int row, int column, const QString& text) {
    if (!m_workbook) throw StepFailure(QStringLiteral("No workbook is open."));
    // Rows and columns count from 1 and are checked against Calc's sheet size.
    if (row < 1 || row > kMaxRows || column < 1 || column > kMaxColumns) {
        throw StepFailure(
            QStringLiteral("Cell (%1, %2) is outside the sheet.").arg(row).arg(column));
    }
    m_sheet.setCell(row, column, text);
}

void CalcSpreadsheet::autoFitColumns() {
    if (!m_workbook) throw StepFailure(QStringLiteral("No workbook is open."));
    // The cells written so far go over here, with the fit, in one bulk write.
    QJsonArray rows;
    for (int r = 1; r <= m_sheet.rowCount(); ++r) {
        QJsonArray cells;
        for (const QString& text : m_sheet.row(r)) cells.append(text);
        rows.append(cells);
    }
    ask({{QStringLiteral("op"), QStringLiteral("fill")}, {QStringLiteral("rows"), rows}});
    // Sent cells are dropped, so a later fit sends only the cells written after this one.
    m_sheet = SheetContents();
}

void CalcSpreadsheet::release() {
    m_helper.closeWriteChannel();
    if (!m_helper.waitForFinished(kAnswerMs)) helperFailed(QStringLiteral("did not end"));
    // The helper must end by itself with exit code 0; a crash or any other code fails the step.
    if (m_helper.exitStatus() != QProcess::NormalExit || m_helper.exitCode() != 0) {
        helperFailed({});
    }
}

void CalcSpreadsheet::ask(const QJsonObject& request) {
    if (m_helper.state() != QProcess::Running) helperFailed({});
    // The newline terminates the request, because the helper's answers are read a line at a time.
    m_helper.write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
    awaitAnswer(kAnswerMs);
}

void CalcSpreadsheet::awaitAnswer(int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    // Wakes on any arrival but returns only on a whole line. A partial line received after 10 of
    // 60 s leaves about 50 s for the next wait, and the loop fails only once the deadline has
    // passed.
    while (!m_helper.canReadLine()) {
        if (m_helper.state() == QProcess::NotRunning) helperFailed({});
        if (!m_helper.waitForReadyRead(static_cast<int>(deadline.remainingTime())) &&
            deadline.hasExpired()) {
            helperFailed(QStringLiteral("no answer within %1 s").arg(timeoutMs / 1000));
        }
    }
    const QByteArray line = m_helper.readLine();
    const QJsonObject answer = QJsonDocument::fromJson(line).object();
    if (answer.value(QStringLiteral("ok")).toBool()) return;
    const QString error = answer.value(QStringLiteral("error")).toString();
    if (!error.isEmpty()) throw StepFailure(error);
    // A line with neither "ok" nor an "error" text, including one that is not JSON, is quoted in
    // the failure.
    helperFailed(QStringLiteral("it answered: %1").arg(QString::fromUtf8(line).trimmed()));
}

void CalcSpreadsheet::helperFailed(const QString& what) {
    QString why = what;
    // A helper still running is killed, so no half-finished request outlives the failure.
    if (m_helper.state() != QProcess::NotRunning) {
        m_helper.kill();
        m_helper.waitForFinished();
    } else if (why.isEmpty()) {
        // With no reason given, the reason comes from how the helper stopped: Qt's start error, a
        // crash, or its exit code.
        why = m_helper.error() == QProcess::FailedToStart ? m_helper.errorString()
              : m_helper.exitStatus() == QProcess::CrashExit
                  ? QStringLiteral("it crashed")
                  : QStringLiteral("exit code %1").arg(m_helper.exitCode());
    }
    // The helper's stderr is appended. For example: The spreadsheet helper tambrel-calc failed
    // (exit code 2): followed by what it wrote.
    const QString said = QString::fromLocal8Bit(m_helper.readAllStandardError()).trimmed();
    throw StepFailure(QStringLiteral("The spreadsheet helper %1 failed (%2)%3")
                          .arg(kHelper, why, said.isEmpty() ? QStringLiteral(".") : ": " + said));
}
