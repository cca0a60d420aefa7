#pragma once

#include <QString>

#include <functional>
#include <memory>

// The spreadsheet application the export drives: one object per export, holding one new
// workbook. Every call throws StepFailure with the application's own reason when it fails.
// A platform puts its own spreadsheet automation behind these calls; on Linux it is
// LibreOffice Calc (CalcSpreadsheet); the Windows build has none yet.
class SpreadsheetApplication {
public:
    using Factory = std::function<std::unique_ptr<SpreadsheetApplication>()>;

    virtual ~SpreadsheetApplication() = default;

    // Starts a new application object, or throws when none can be had (none installed,
    // refusing to start).
    static std::unique_ptr<SpreadsheetApplication> create();
    // Tests hand in a recording double; an empty factory brings back the real application.
    static void setFactory(Factory factory);

    // The platform's real application: one definition per platform, chosen by the build.
    static std::unique_ptr<SpreadsheetApplication> createOnPlatform();

    // A new workbook; the cell calls below write to its active sheet.
    virtual void addWorkbook() = 0;
    virtual void setVisible(bool visible) = 0;
    // Rows and columns count from 1. A title cell is a cell of row 1.
    virtual void setTitle(int column, const QString& title) = 0;
    virtual void setValue(int row, int column, const QString& text) = 0;
    // Fits every column of the active sheet to its content.
    virtual void autoFitColumns() = 0;
    // The export is done with the application: it stays open, visible and unsaved, with the
    // workbook in front of the user. Dropping the object without this call abandons it.
    virtual void release() = 0;
};
