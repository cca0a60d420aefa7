#pragma once

#include "results/SheetContents.h"
#include "results/SpreadsheetApplication.h"

#include <QString>

#include <optional>

// LibreOffice Calc as the export's spreadsheet application. The workbook is built in memory;
// on release it is written as an .xlsx file and Calc opens it as a new, untitled workbook.
// So the cells appear when the workbook opens rather than one by one.
class CalcSpreadsheet : public SpreadsheetApplication {
public:
    // Finds the program; throws StepFailure when there is none.
    static std::unique_ptr<SpreadsheetApplication> create();
    explicit CalcSpreadsheet(QString program);

    void addWorkbook() override;
    void setVisible(bool visible) override;
    void setTitle(int column, const QString& title) override;
    void setValue(int row, int column, const QString& text) override;
    void autoFitColumns() override;
    void release() override;

    const QString& program() const { return m_program; }

private:
    SheetContents& sheet();

    QString m_program;
    std::optional<SheetContents> m_workbook;
    bool m_visible = false;
};
