// A whole run of 99,999 words in the real window (offscreen) over the real word list, with a
// letter constraint only one word meets: a filtered run must go as fast as an unfiltered one.
#include "BenchSummary.h"
#include "BenchWords.h"
#include "TestWindow.h"
#include "app/MainWindow.h"
#include "results/ResultsModel.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// This state is shared by setUp, the benchmark functions and main. It is reset before main returns
// so the window goes away while the QApplication still exists.
std::unique_ptr<TestWindow> window;
std::vector<double> rareFilterSeconds;
std::vector<double> unfilteredSeconds;

// The count and the letter constraint (the last letter is v) are set once here. Each benchmark
// then selects only its own radio button, so the constraint fields stay filled for both.
void setUp() {
    window = std::make_unique<TestWindow>(fullWordList());
    if (!window->loaded) throw std::runtime_error("the window did not load");
    MainWindow& w = *window->window;
    w.show();
    if (!QTest::qWaitForWindowExposed(&w)) throw std::runtime_error("window not exposed");
    w.Text1->setText(QStringLiteral("99999"));
    w.setOptionSelected(w.Option1, true);
    w.Combo2->setCurrentText(QStringLiteral("last"));
    w.Combo3->setCurrentText(QStringLiteral("v"));
}

// The time is read when the click returns, so it covers the whole run. A short list or any prompt
// message makes the run count as a failure and throws.
double timedRun() {
    MainWindow& w = *window->window;
    QElapsedTimer timer;
    timer.start();
    window->click(w.PushButton1);
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    if (w.results->count() != 99999 || !window->prompts.messages.isEmpty()) {
        throw std::runtime_error("the run did not list 99,999 words");
    }
    return seconds;
}

// `option` is a pointer to a member, so one function serves both cases. Each iteration's time is
// reported as manual time and also kept for the medians printed afterwards.
void runInWindow(benchmark::State& state, QRadioButton* MainWindow::*option,
                 std::vector<double>* times) {
    MainWindow& w = *window->window;
    w.setOptionSelected(w.*option, true);
    for (auto _ : state) {
        const double seconds = timedRun();
        state.SetIterationTime(seconds);
        times->push_back(seconds);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    setUp();
    // A fixed seven iterations, each a full run of 99,999 words.
    benchmark::RegisterBenchmark("gui_run_99999/last_letter_v", runInWindow, &MainWindow::Option5,
                                 &rareFilterSeconds)
        ->Iterations(7)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("gui_run_99999/no_options", runInWindow, &MainWindow::Option6,
                                 &unfilteredSeconds)
        ->Iterations(7)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("unfiltered run of 99,999 words in the window, median: %.3f s\n",
                median(unfilteredSeconds));
    // Only the rare-filter median goes into the summary; the unfiltered median above is printed
    // for comparison.
    printSummary("gui_run_99999_rare_filter_median", median(rareFilterSeconds), "s");
    window.reset();
    return 0;
}
