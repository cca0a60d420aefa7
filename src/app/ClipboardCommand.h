#pragma once

#include <QElapsedTimer>
#include <QString>

class MainWindow;

// "Copy Results To Clipboard": the ticked rows onto the clipboard, then how to paste them.
class ClipboardCommand {
public:
    static const QString kLocation;
    static const QString kCopiedMessage;

    // The walk lets the window handle its events about this often, not before every cell:
    // the window stays live while a long list is copied in a fraction of the time.
    static constexpr int kYieldBudgetMs = 10;

    // A budget of 0 yields before every cell and row, as a test that acts during the walk needs.
    explicit ClipboardCommand(MainWindow& window, int yieldBudgetMs = kYieldBudgetMs)
        : m_window(window), m_yieldBudgetMs(yieldBudgetMs) {}
    void run();

private:
    int copy();
    bool yield();

    MainWindow& m_window;
    int m_yieldBudgetMs;
    QElapsedTimer m_sinceYield;
    bool m_copied = false;  // the success message only follows a copy that happened
};
