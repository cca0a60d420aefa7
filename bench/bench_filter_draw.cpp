// Filtered draws of 99,999 words from the real word list, side by side with GNU shuf drawing
// with repetition from the same words already filtered.
#include "BenchShuf.h"
#include "BenchSummary.h"
#include "BenchWords.h"
#include "generation/PassingRows.h"
#include "generation/PositionChoice.h"
#include "generation/RandomSource.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <span>
#include <vector>

namespace {

using word_filter::Constraint;
using word_filter::Inputs;

// Each of our draws and each shuf run produces this many words, so both sides do the same amount
// of work.
constexpr int kDraws = 99999;
constexpr int kRepetitions = 7;

// One filter case. Its name is used in the benchmark names "ours/NAME" and "shuf/NAME" and in the
// name of the passing-word file.
struct Kind {
    const char* name;
    int length;  // words of this length only, as the length option's query gives; 0: any
    PositionChoice position;
    Inputs inputs;
};

// The same field goes into the first-character, last-character and letter-class slots, so
// whichever slot the constraint reads finds the value. For example, FirstCharacter with "b" keeps
// the words that start with b.
Inputs inputs(Constraint constraint, const QString& field) {
    Inputs in;
    in.constraint = constraint;
    in.firstCharacter = in.lastCharacter = in.letterClass = field;
    return in;
}

std::vector<Kind> kinds() {
    return {
        {"start_b", 0, PositionChoice::number(1), inputs(Constraint::FirstCharacter, "b")},
        {"end_s", 0, PositionChoice::number(1), inputs(Constraint::LastCharacter, "s")},
        {"3rd_vowel", 0, PositionChoice::number(3),
         inputs(Constraint::NthLetter, word_filter::kVowel)},
        {"last_v", 0, PositionChoice::last(), inputs(Constraint::NthLetter, "v")},
        {"len4_2nd_a", 4, PositionChoice::number(2), inputs(Constraint::NthLetter, "a")},
    };
}

// Built once for each Kind before any timing. `passing` counts the lines written to passingFile,
// one for each passing row.
struct Fixture {
    words::WordBlock candidates;  // the query's result
    QString passingFile;          // the words that pass, one a line, for shuf
    std::size_t passing = 0;
};

// The function-local static keeps one temporary folder alive until the program exits, so every
// kind's passing file stays readable for shuf throughout.
QTemporaryDir& scratch() {
    static QTemporaryDir dir;
    return dir;
}

// The candidates keep the list order and hold only words of kind.length, or every word when the
// length is 0. Writing the passing rows out gives shuf exactly the words our side draws among,
// each once. This throws if the file cannot be written.
Fixture fixture(const Kind& kind, const QStringList& words) {
    Fixture f;
    for (const QString& w : words) {
        if (kind.length == 0 || w.size() == kind.length) f.candidates.append(w.toStdString());
    }
    f.passingFile = scratch().filePath(QString::fromLatin1(kind.name) + ".txt");
    QFile out(f.passingFile);
    if (!out.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write list file");
    PassingRows rows(f.candidates, kind.position);
    rows.update(kind.inputs);
    // Passing rows are numbered from 1 to count, and each maps to a 1-based candidate row, hence
    // the -1 below.
    for (std::int32_t k = 1; k <= rows.count(); ++k) {
        const std::string_view w = f.candidates[static_cast<std::size_t>(rows.row(k) - 1)];
        out.write(w.data(), static_cast<qint64>(w.size()));
        out.write("\n");
        ++f.passing;
    }
    return f;
}

// What a run does for its words: find the passing rows, then draw among them into the rows'
// block, which the list shows as they are.
void drawOnce(const Kind& kind, const Fixture& f, RandomSource& random, words::WordBlock& drawn) {
    // The rows are rebuilt on every call, so each timed draw includes finding the passing rows and
    // not only drawing among them.
    PassingRows rows(f.candidates, kind.position);
    rows.update(kind.inputs);
    drawn.clear();
    for (int i = 0; i < kDraws; ++i) {
        // The random value picks a position among the passing rows, and rows.row turns it into a
        // candidate row.
        const std::int32_t row = rows.row(random.row(rows.count()));
        drawn.append(f.candidates[static_cast<std::size_t>(row - 1)]);
    }
    // Using the last drawn word keeps the whole loop from being optimised away.
    benchmark::DoNotOptimize(drawn[drawn.size() - 1].data());
}

// The random source and the output block are reused across iterations; the clear() in drawOnce
// empties the block on each call.
void ourDraws(benchmark::State& state, const Kind& kind, const Fixture* f) {
    RandomSource random;
    words::WordBlock drawn;
    for (auto _ : state) drawOnce(kind, *f, random, drawn);
    state.counters["passing"] = static_cast<double>(f->passing);
}

// Every iteration spawns one shuf process; a failed run stops this benchmark with an error instead
// of timing nothing.
void shufDraws(benchmark::State& state, const Fixture* f) {
    Shuf shuf(f->passingFile, kDraws);
    for (auto _ : state) {
        if (!shuf.run()) {
            state.SkipWithError("shuf failed");
            break;
        }
    }
}

double seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Ours against shuf, one of each in turn, so both sides meet the same load on a shared
// machine; the medians stand for each side.
double pairedRatio(const Kind& kind, const Fixture& f, double& oursMedian, double& shufMedian) {
    // An odd number of rounds makes each median a single middle value.
    constexpr int kRounds = 41;
    RandomSource random;
    words::WordBlock drawn;
    Shuf shuf(f.passingFile, kDraws);
    std::vector<double> ours, theirs;
    for (int round = 0; round < kRounds; ++round) {
        ours.push_back(seconds([&] { drawOnce(kind, f, random, drawn); }));
        theirs.push_back(seconds([&] {
            if (!shuf.run()) throw std::runtime_error("shuf failed");
        }));
    }
    oursMedian = median(ours);
    shufMedian = median(theirs);
    // This is a ratio of the two medians, so above 1 means our side is slower.
    return oursMedian / shufMedian;
}

}  // namespace

// The pointers into `fixtures` are taken only after the vector is complete, so no later growth can
// move them.
int main(int argc, char** argv) {
    const QStringList words = fullWordList();
    const std::vector<Kind> all = kinds();
    std::vector<Fixture> fixtures;
    fixtures.reserve(all.size());
    for (const Kind& kind : all) fixtures.push_back(fixture(kind, words));

    for (std::size_t i = 0; i < all.size(); ++i) {
        const std::string name = all[i].name;
        benchmark::RegisterBenchmark(("ours/" + name).c_str(), ourDraws, all[i], &fixtures[i])
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("shuf/" + name).c_str(), shufDraws, &fixtures[i])
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // This keeps the largest ratio over all kinds; since ratios are positive, starting at 0 is
    // enough.
    double worst = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        double ours = 0;
        double shuf = 0;
        // The paired rounds run after the library's benchmarks and are timed separately from them.
        const double ratio = pairedRatio(all[i], fixtures[i], ours, shuf);
        std::printf("%-11s %6zu passing: ours %.2f ms, shuf %.2f ms, ratio %.3f\n", all[i].name,
                    fixtures[i].passing, ours * 1e3, shuf * 1e3, ratio);
        worst = std::max(worst, ratio);
    }
    printSummary("filter_draw_99999_worst_vs_shuf", worst, "ratio");
    return 0;
}
