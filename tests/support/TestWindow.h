#pragma once

#include "FakeClipboard.h"
#include "MemorySettings.h"
#include "ScriptedPrompts.h"
#include "app/MainWindow.h"
#include "generation/RandomSource.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

// A main window on a temporary application folder with a small word database, scripted
// prompts and an in-memory settings store.
struct TestWindow {
    explicit TestWindow(const QStringList& words = defaultWords(), bool load = true);
    ~TestWindow();

    static QStringList defaultWords();
    // A new main window on the same folder, started up as the program starts: formLoad.
    void start();
    QString databasePath() const;

    // Clicks a button the way a user does, and returns when its handler has returned. A handler
    // that has not returned within kClickLimitSeconds (times the build's time scale) ends the
    // test with QtTest's fatal-error failure naming the button: a run that never ends fails in
    // seconds, not at the suite's limit.
    void click(class QAbstractButton* button);
    static constexpr int kClickLimitSeconds = 10;
    QStringList rows() const;

    QTemporaryDir folder;
    ScriptedPrompts prompts;
    MemorySettings settings;
    FakeClipboard clipboard;
    // Pages the start-up promotion asked to open; none ever opens for real.
    QList<QUrl> openedPages;
    std::unique_ptr<MainWindow> window;
    bool loaded = false;
    // Tests want the same draws every time, so start() seeds over the clock's seed; a test of
    // the seeding itself turns that off.
    bool fixedSeed = true;

private:
    void makeWindow();
};

// Lists words in the results as a run lists what it drew: as UTF-8, in one block.
void listWords(class ResultsModel& results, const QStringList& words);
