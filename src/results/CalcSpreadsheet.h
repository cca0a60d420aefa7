#pragma once

#include "results/SheetContents.h"
#include "results/SpreadsheetApplication.h"

#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

// LibreOffice Calc as the export's spreadsheet application, driven through its UNO API by
// our helper script "tambrel-calc" beside the program, so Tambrel links no office library.
// The helper runs for the whole export: reaching Calc (starting it when none answers), the
// new workbook and showing it are one request each, and the cells are kept here and go over
// in one request when the columns are fitted: one bulk write is what makes a full list quick.
class CalcSpreadsheet : public SpreadsheetApplication {
public:
    // Calc's sheet size; cells past it cannot be written.
    static constexpr int kMaxRows = 1048576;
    static constexpr int kMaxColumns = 16384;

    // Finds the office program and the helper, starts the helper and waits until it has
    // reached the office; throws StepFailure with the reason when any of that fails.
    static std::unique_ptr<SpreadsheetApplication> create();
    CalcSpreadsheet(const QString& helper, const QString& program, const QStringList& arguments);
    ~CalcSpreadsheet() override;

    void addWorkbook() override;
    void setVisible(bool visible) override;
    void setTitle(int column, const QString& title) override;
    void setValue(int row, int column, const QString& text) override;
    void autoFitColumns() override;
    void release() override;

private:
    void stop();
    void ask(const QJsonObject& request);
    void awaitAnswer(int timeoutMs);
    [[noreturn]] void helperFailed(const QString& what);

    QProcess m_helper;
    SheetContents m_sheet;
    bool m_workbook = false;
};
