#pragma once

#include <QElapsedTimer>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class MainWindow;
class SpreadsheetApplication;

// "Save Results As Excel File": the column titles and the ticked rows go into a new workbook
// of the spreadsheet application, list row r into sheet row r + 1, and the application is
// left open with the workbook unsaved.
class SpreadsheetExportCommand {
public:
    static const QString kLocation;

    explicit SpreadsheetExportCommand(MainWindow& window);
    ~SpreadsheetExportCommand();
    void run();

    // How often the walk lets the window handle its events (see GenerationCommand).
    static constexpr int kYieldBudgetMs = 10;

private:
    int createApplication();
    int call(const std::function<void(SpreadsheetApplication&)>& action);
    int yield();
    int columnLoopHead();
    int rowLoopHead();
    int cellLoopHead();
    int title();
    int tickTest();
    int firstCell();
    int laterCell();
    int fitColumns();
    int finish();

    MainWindow& m_window;
    std::unique_ptr<SpreadsheetApplication> m_application;

    std::int32_t m_col = 0;
    std::int32_t m_row = 0;
    std::int32_t m_c = 0;
    std::int32_t m_r = 0;
    std::int32_t m_columnCount = 0;
    std::int32_t m_rowCount = 0;
    bool m_columnLoopStarted = false;
    bool m_rowLoopStarted = false;
    bool m_cellLoopStarted = false;
    QElapsedTimer m_sinceYield;
};
