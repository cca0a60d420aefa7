// The spreadsheet export of a full list: 99,999 ticked rows, from the click to the words
// written and fitted in a new workbook of a LibreOffice Calc that already runs (its first
// start is not counted). Calc runs in an X server and on a profile of the benchmark's own.
#include "BenchSummary.h"
#include "TestWindow.h"
#include "results/ResultsModel.h"
#include "shell/AppFolder.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <unistd.h>
#include <csignal>
#include <memory>

namespace {

constexpr int kRows = 99999;
std::vector<double> g_seconds;

const char* const kQuietProfile = R"(<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Office.Common/Misc"><prop oor:name="ShowTipOfTheDay" oor:op="fuse"><value>false</value></prop></item>
<item oor:path="/org.openoffice.Office.Common/Misc"><prop oor:name="FirstRun" oor:op="fuse"><value>false</value></prop></item>
</oor:items>
)";

void BM_SpreadsheetExport99999(benchmark::State& state) {
    TestWindow t;
    QFile::copy(qEnvironmentVariable("TAMBREL_APP_DIR") + "/tambrel-calc",
                app_folder::file("tambrel-calc"));
    QStringList words;
    words.reserve(kRows);
    for (int i = 0; i < kRows; ++i) words.append(QStringLiteral("word%1").arg(i));
    listWords(*t.window->results, words);
    for (int i = 0; i < kRows; ++i) t.window->results->setChecked(i, true);
    t.window->show();
    QApplication::processEvents();

    // Calc's first start, not counted.
    t.window->PushButton5->click();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        t.window->PushButton5->click();
        const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        g_seconds.push_back(seconds);
    }
    if (!t.prompts.messages.isEmpty()) {
        state.SkipWithError(qPrintable(t.prompts.messageTexts().first()));
        g_seconds.clear();
    }
}
BENCHMARK(BM_SpreadsheetExport99999)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// Ends the Calc the helper started on our profile: the one process naming it.
void endCalc(const QString& profile) {
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains(profile.toUtf8()))
            ::kill(pid.toInt(), SIGTERM);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Calc needs an X server; it gets one of its own, never the developer's screen.
    if (qEnvironmentVariableIsEmpty("TAMBREL_BENCH_X")) {
        qputenv("TAMBREL_BENCH_X", "1");
        std::vector<char*> command{
            const_cast<char*>("xvfb-run"), const_cast<char*>("-a"),
            const_cast<char*>("-n"),       const_cast<char*>("300"),
            const_cast<char*>("-s"),       const_cast<char*>("-screen 0 1280x1024x24 -noreset")};
        command.insert(command.end(), argv, argv + argc);
        command.push_back(nullptr);
        execvp(command[0], command.data());
        std::perror("xvfb-run");
        return 1;
    }
    QApplication app(argc, argv);
    QTemporaryDir home;
    const QString profile = home.filePath(QStringLiteral("calc-profile"));
    QDir().mkpath(profile + "/user");
    QFile xcu(profile + "/user/registrymodifications.xcu");
    if (!xcu.open(QIODevice::WriteOnly) || xcu.write(kQuietProfile) < 0) return 1;
    xcu.close();
    qputenv("HOME", home.path().toUtf8());
    qputenv("TAMBREL_SPREADSHEET_ARGS", ("-env:UserInstallation=file://" + profile).toUtf8());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    endCalc(profile);
    if (!g_seconds.empty()) printSummary("spreadsheet_export_99999", median(g_seconds), "s");
    return 0;
}
