#pragma once

class MainWindow;

// "Clear Results": empties the list, nothing else.
class ClearResultsCommand {
public:
    explicit ClearResultsCommand(MainWindow& window) : m_window(window) {}
    void run();

private:
    MainWindow& m_window;
};
