#include "results/CalcSpreadsheet.h"

#include "results/ExportFolder.h"
#include "results/SpreadsheetProgram.h"
#include "results/XlsxFile.h"
#include "shell/StepFailure.h"

#include <QDateTime>

std::unique_ptr<SpreadsheetApplication> CalcSpreadsheet::create() {
    QString program = spreadsheet_program::find();
    if (program.isEmpty()) throw StepFailure(spreadsheet_program::kMissing);
    return std::make_unique<CalcSpreadsheet>(std::move(program));
}

CalcSpreadsheet::CalcSpreadsheet(QString program) : m_program(std::move(program)) {}

void CalcSpreadsheet::addWorkbook() {
    // One workbook per application object is all the export asks for.
    m_workbook.emplace();
}

void CalcSpreadsheet::setVisible(bool visible) {
    m_visible = visible;
}

SheetContents& CalcSpreadsheet::sheet() {
    if (!m_workbook) throw StepFailure(QStringLiteral("No workbook is open."));
    return *m_workbook;
}

void CalcSpreadsheet::setTitle(int column, const QString& title) {
    setValue(1, column, title);
}

void CalcSpreadsheet::setValue(int row, int column, const QString& text) {
    SheetContents& target = sheet();
    // Refused here rather than when the file is written, so the report names the cell's step.
    if (row < 1 || row > xlsx_file::kMaxRows || column < 1 || column > xlsx_file::kMaxColumns) {
        throw StepFailure(
            QStringLiteral("Cell (%1, %2) is outside the sheet.").arg(row).arg(column));
    }
    if (text.size() > xlsx_file::kMaxTextLength) {
        throw StepFailure(QStringLiteral("Text too long for a cell (%1 characters at most).")
                              .arg(xlsx_file::kMaxTextLength));
    }
    target.setCell(row, column, text);
}

void CalcSpreadsheet::autoFitColumns() {
    sheet().autoFitColumns();
}

void CalcSpreadsheet::release() {
    // An application never shown leaves nothing on the user's screen.
    if (!m_workbook || !m_visible) return;
    const QString folder = export_folder::path();
    export_folder::prune(folder, QDateTime::currentDateTime());
    const QString file = export_folder::newFile(folder);
    xlsx_file::write(*m_workbook, file);
    spreadsheet_program::open(m_program, file);
    m_workbook.reset();
}
