// The run at the top of its range: loading the query, drawing 99,999 words in the core
// (side by side with GNU shuf on the same list), a whole run in the real window, the window's
// answer time during a run, start-up time and memory.
#include "BenchShuf.h"
#include "BenchSummary.h"
#include "BenchWords.h"
#include "TestWindow.h"
#include "TestWordDb.h"
#include "generation/RandomSource.h"
#include "generation/RunQuery.h"
#include "results/ResultsModel.h"
#include "shell/AppFolder.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace {

QString g_database;

void BM_QueryLoadFull(benchmark::State& state) {
    for (auto _ : state) {
        RunQuery db;
        db.open(g_database);
        db.query(RunQuery::queryAll());
        benchmark::DoNotOptimize(db.rowCount());
    }
}
BENCHMARK(BM_QueryLoadFull)->Unit(benchmark::kMillisecond);

// As a run draws: into the block of rows the list shows as they are.
words::WordBlock drawWords(const RunQuery& db, int count) {
    words::WordBlock out;
    RandomSource& random = RandomSource::program();
    for (int i = 0; i < count; ++i) out.append(db.word(random.row(db.rowCount())));
    return out;
}

void BM_CoreDraw99999(benchmark::State& state) {
    RunQuery db;
    db.open(g_database);
    db.query(RunQuery::queryAll());
    for (auto _ : state) benchmark::DoNotOptimize(drawWords(db, 99999));
}
BENCHMARK(BM_CoreDraw99999)->Unit(benchmark::kMillisecond);

template <typename F>
double medianMs(int repeats, F&& f) {
    std::vector<double> times;
    for (int i = 0; i < repeats; ++i) {
        QElapsedTimer timer;
        timer.start();
        f();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    return median(times);
}

void summarizeCore() {
    printSummary("query_load_full",
                 medianMs(21,
                          [] {
                              RunQuery db;
                              db.open(g_database);
                              db.query(RunQuery::queryAll());
                          }),
                 "ms");
    RunQuery db;
    db.open(g_database);
    db.query(RunQuery::queryAll());
    std::vector<double> ours;
    // One of each in turn, so both sides meet the same load on a shared machine.
    Shuf shufCommand(wordListPath(), 99999);
    std::vector<double> shuf;
    for (int i = 0; i < 11; ++i) {
        ours.push_back(medianMs(1, [&] { drawWords(db, 99999); }));
        shuf.push_back(medianMs(1, [&] { shufCommand.run(); }));
    }
    printSummary("core_draw_99999_ms", median(ours), "ms");
    printSummary("shuf_99999_ms", median(shuf), "ms");
    printSummary("core_draw_99999_vs_shuf", median(ours) / median(shuf), "ratio");
}

// A run as a user starts it, on the database the benches above wrote.
void summarizeWindow() {
    TestWindow t({}, false);
    QFile::remove(t.databasePath());
    QFile::copy(g_database, t.databasePath());
    t.start();
    MainWindow& w = *t.window;
    w.show();
    w.Text1->setText(QStringLiteral("99999"));
    std::vector<double> runs;
    double worstGapMs = 0;
    for (int i = 0; i < 7; ++i) {
        // A timer that wants to fire every millisecond shows how long the window can go
        // without handling its events.
        QElapsedTimer sinceTick;
        double gap = 0;
        QTimer ticker;
        ticker.setInterval(1);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            gap = std::max(gap, sinceTick.nsecsElapsed() / 1e6);
            sinceTick.restart();
        });
        QElapsedTimer timer;
        timer.start();
        sinceTick.start();
        ticker.start();
        w.PushButton1->click();
        ticker.stop();
        runs.push_back(timer.nsecsElapsed() / 1e9);
        worstGapMs = std::max(worstGapMs, gap);
        // Counted in the model: a copy of the rows as Qt text would be the bench's memory.
        if (w.results->count() != 99999)
            std::fprintf(stderr, "run listed %d rows\n", w.results->count());
    }
    printSummary("gui_run_99999_median", median(runs), "s");
    printSummary("gui_click_latency_max", worstGapMs, "ms");
    printSummary("rss_after_99999", memoryMb("VmRSS:"), "MB");
}

void summarizeStartUp() {
    const QString program = app_folder::file(QStringLiteral("tambrel"));
    if (!QFile::exists(program)) return;
    QTemporaryDir config;
    QDir(config.path()).mkpath(QStringLiteral("Quorvane"));
    QFile ini(config.filePath(QStringLiteral("Quorvane/Quorvane.ini")));
    if (ini.open(QIODevice::WriteOnly)) ini.write("[Tambrel]\nShowAgain=1\n");
    ini.close();
    const QString command = QStringLiteral(
                                "env QT_QPA_PLATFORM=offscreen TAMBREL_QUIT_WHEN_SHOWN=1 "
                                "XDG_CONFIG_HOME=%1 %2")
                                .arg(config.path(), program);
    std::vector<double> starts;
    for (int i = 0; i < 11; ++i) starts.push_back(commandMs(command));
    printSummary("startup_to_window", median(starts), "ms");
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--window") == 0) {
        g_database = QString::fromLocal8Bit(argv[2]);
        summarizeWindow();
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    QTemporaryDir folder;
    g_database = folder.filePath(QStringLiteral("dbWords.mdb"));
    writeWordDb(g_database, fullWordList());
    benchmark::RunSpecifiedBenchmarks();
    summarizeCore();
    summarizeStartUp();
    // The window's figures come from a process of its own, so its memory is the window's and
    // not what the benches above left behind.
    std::fflush(stdout);
    QProcess window;
    window.setProcessChannelMode(QProcess::ForwardedChannels);
    window.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--window"), g_database});
    window.waitForFinished(-1);
    return window.exitStatus() == QProcess::NormalExit ? window.exitCode() : 1;
}
