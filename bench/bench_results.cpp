// The results list and its exports with a full list of 99,999 rows: saving in each layout,
// building the clipboard text, the whole clipboard command and clearing, in an offscreen
// window as the user would meet them.
#include "BenchSummary.h"
#include "TestWindow.h"
#include "app/ClipboardCommand.h"
#include "results/ClipboardText.h"
#include "results/ExportLayout.h"
#include "results/ResultsModel.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>

#include <map>

namespace {

// Both the word list and the tick loop use this size, and BM_ClipboardCommand expects the
// clipboard text to hold exactly this many line breaks.
constexpr int kRows = 99999;

// Word-like rows of 2 to 13 letters, the same every run.
QStringList words() {
    QStringList list;
    list.reserve(kRows);
    // The generator starts from a fixed seed and advances by a multiply-add that wraps at 32 bits,
    // so every run builds the same list.
    quint32 state = 12345;
    for (int i = 0; i < kRows; ++i) {
        state = state * 1664525u + 1013904223u;
        // The top four bits (0 to 15), taken modulo 12 and raised by 2, give lengths 2 to 13; for
        // example, top bits of 14 give 14 % 12 = 2, so 4 letters.
        QString word(2 + static_cast<int>(state >> 28) % 12, QLatin1Char('a'));
        for (int c = 0; c < word.size(); ++c) {
            // Each letter of a word comes from the same state, shifted by its position modulo 24,
            // so the letters differ without a fresh draw for each.
            word[c] = QLatin1Char(static_cast<char>('a' + (state >> (c % 24)) % 26));
        }
        list.append(word);
    }
    return list;
}

// Samples persist across all benchmarks and are read in main only after every run has finished.
std::map<std::string, std::vector<double>> samples;  // seconds per iteration, by figure

TestWindow& window() {
    // The window is built and shown once, on the first call, and shared by every benchmark that
    // clicks through it. If it is never exposed, only a message is printed and the runs go on.
    static TestWindow* shown = [] {
        auto* t = new TestWindow();
        t->window->show();
        if (!QTest::qWaitForWindowExposed(t->window.get())) std::fprintf(stderr, "not exposed\n");
        return t;
    }();
    return *shown;
}

// The list is cleared and refilled, and optionally every row is ticked, and pending events are
// processed before any timer starts.
void fill(TestWindow& t, bool ticked) {
    t.window->results->clear();
    listWords(*t.window->results, words());
    if (ticked) {
        std::vector<int> all(kRows);
        for (int i = 0; i < kRows; ++i) all[static_cast<std::size_t>(i)] = i;
        t.window->results->toggleChecked(all);
    }
    QCoreApplication::processEvents();
}

// The same elapsed time feeds the manual timing that UseManualTime asks for and the figure's own
// samples for the summary.
void record(benchmark::State& state, const std::string& figure, const QElapsedTimer& timer) {
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    state.SetIterationTime(seconds);
    samples[figure].push_back(seconds);
}

void BM_SaveLayout(benchmark::State& state) {
    TestWindow& t = window();
    fill(t, false);
    const int layout = static_cast<int>(state.range(0));
    t.window->Combo1->setCurrentIndex(layout);
    const QString path = t.folder.filePath(QStringLiteral("bench.txt"));
    for (auto _ : state) {
        t.prompts.messages.clear();
        // Only layout 4 gets an input answer, the separator " - " that BM_LayoutBuild also passes.
        // The save path is queued again on every iteration.
        if (layout == 4) t.prompts.inputAnswers = {QStringLiteral(" - ")};
        t.prompts.saveAnswers = {path};
        QElapsedTimer timer;
        timer.start();
        t.window->PushButton2->click();
        record(state, "save" + std::to_string(layout), timer);
    }
    state.SetLabel(t.window->Combo1->currentText().toStdString());
}
BENCHMARK(BM_SaveLayout)->DenseRange(0, 4)->UseManualTime()->Unit(benchmark::kMillisecond);

// This benchmark is timed automatically and records no samples, so it never reaches the summary in
// main.
void BM_LayoutBuild(benchmark::State& state) {
    const QStringList list = words();
    const auto layout = static_cast<export_layout::Layout>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(export_layout::build(layout, list, QStringLiteral(" - ")));
    }
}
BENCHMARK(BM_LayoutBuild)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_ClipboardText(benchmark::State& state) {
    ResultsModel model;
    model.setColumns({QStringLiteral("Generated Words")});
    listWords(model, words());
    // The bare model is ticked row by row with no window, so only the text building is measured.
    for (int r = 0; r < kRows; ++r) model.setChecked(r, true);
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const QString text = clipboard_text::build(model);
        benchmark::DoNotOptimize(text.size());
        record(state, "clipboard_text", timer);
    }
}
BENCHMARK(BM_ClipboardText)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ClipboardCommand(benchmark::State& state) {
    TestWindow& t = window();
    fill(t, true);
    for (auto _ : state) {
        t.prompts.messages.clear();
        QElapsedTimer timer;
        timer.start();
        t.window->PushButton3->click();
        record(state, "clipboard_command", timer);
    }
    // After the loop, the clipboard must hold one line break per row, or the run is marked as
    // failed.
    if (t.clipboard.text.count(QLatin1Char('\n')) != kRows) state.SkipWithError("rows missing");
}
BENCHMARK(BM_ClipboardCommand)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Clear(benchmark::State& state) {
    TestWindow& t = window();
    for (auto _ : state) {
        // The refill is excluded twice: the benchmark's own timer is paused, and the manual timer
        // starts only after it.
        state.PauseTiming();
        fill(t, true);
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        t.window->PushButton4->click();
        QCoreApplication::processEvents();  // the view's own update belongs to the cost
        record(state, "clear", timer);
    }
}
BENCHMARK(BM_Clear)->UseManualTime()->Unit(benchmark::kMillisecond);

// Looking up with operator[] adds an empty list for a figure that was never recorded.
double medianOf(const std::string& figure) {
    return median(samples[figure]);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // The save summary is the largest of the five layouts' medians.
    double worst = 0;
    for (int layout = 0; layout <= 4; ++layout) {
        worst = std::max(worst, medianOf("save" + std::to_string(layout)));
    }
    printSummary("save_99999_worst", worst * 1e3, "ms");
    printSummary("clipboard_text_99999", medianOf("clipboard_text") * 1e3, "ms");
    // This figure alone stays in seconds; the others are scaled to milliseconds.
    printSummary("clipboard_command_99999", medianOf("clipboard_command"), "s");
    printSummary("clear_99999", medianOf("clear") * 1e3, "ms");
    return 0;
}
