#pragma once

#include "core/WordBlock.h"
#include "generation/PassingRows.h"
#include "generation/PositionChoice.h"
#include "generation/RunQuery.h"

#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <string_view>

class MainWindow;

// "Start Generating" / "Stop": one handler for both. A click while a run goes re-enters it from
// the run's own yield and only raises the stop flag.
class GenerationCommand {
public:
    static const QString kLocation;

    explicit GenerationCommand(MainWindow& window);
    void run();

    // How often a run lets the window handle its events. Yielding for every word re-lays out
    // the growing list each time; a time budget keeps the window responsive at a fraction of
    // the cost.
    static constexpr int kYieldBudgetMs = 10;

private:
    int checkCount();
    int resolvePosition();
    int openQuery();
    // The spelling the run draws from: the user's, where the open file knows it.
    words::spelling::Spelling spelling();
    int loopHead();
    int yield();
    int draw();
    int testWord();
    int passes();
    [[noreturn]] static int noLetter();
    int append(std::string_view word, bool properCase);
    int progress();
    int finish();
    void flushRows();

    MainWindow& m_window;
    RunQuery m_database;

    QString m_positionAnswer;  // the answer to "Enter X: "
    PositionChoice m_letterPosition = PositionChoice::last();
    std::optional<PassingRows> m_passing;  // the rows the current filter inputs let through
    word_filter::Inputs m_filterInputs;    // as read for the current word
    bool m_noMatch = false;                // no row can pass: the run ends and says so
    std::int32_t m_rowCount = 0;
    std::int32_t m_count = 0;
    std::int32_t m_i = 0;
    bool m_loopStarted = false;
    std::int32_t m_row = 0;
    std::string_view m_word;  // in the query's result, as it holds it
    bool m_pass = false;

    words::WordBlock m_pendingRows;  // drawn since the last yield, appended as one block
    QElapsedTimer m_sinceYield;
};
