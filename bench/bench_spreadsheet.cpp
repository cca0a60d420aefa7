// The spreadsheet export of a full list: 99,999 ticked rows, from the click to the workbook
// file handed to the spreadsheet program (a stand-in that exits at once).
#include "BenchSummary.h"
#include "TestWindow.h"
#include "results/ResultsModel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int kRows = 99999;
std::vector<double> g_seconds;

void BM_SpreadsheetExport99999(benchmark::State& state) {
    TestWindow t;
    QStringList words;
    words.reserve(kRows);
    for (int i = 0; i < kRows; ++i) words.append(QStringLiteral("word%1").arg(i));
    t.window->results->append(words);
    for (int i = 0; i < kRows; ++i) t.window->results->setChecked(i, true);
    t.window->show();
    QApplication::processEvents();

    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        t.window->PushButton5->click();
        const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        g_seconds.push_back(seconds);
    }
    if (!t.prompts.messages.isEmpty()) state.SkipWithError("the export reported a failure");
}
BENCHMARK(BM_SpreadsheetExport99999)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTemporaryDir cache;
    // Workbooks land in a cache folder of our own; the stand-in program opens nothing.
    qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
    qputenv("TAMBREL_SPREADSHEET", "/bin/true");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printSummary("spreadsheet_export_99999", median(g_seconds), "s");
    return 0;
}
