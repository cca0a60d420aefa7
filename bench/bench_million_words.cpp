// A word file of 1,000,000 rows (the shipped list over and over): loading the query, and whole
// runs in the real window, plain, by length and with a letter filter, with the memory they
// take.
#include "BenchSummary.h"
#include "BenchWords.h"
#include "TestWindow.h"
#include "TestWordDb.h"
#include "generation/RunQuery.h"
#include "results/ResultsModel.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

constexpr int kRows = 1000000;

// The list is repeated in order until kRows words exist. For example, a three-word list a, b, c
// gives a, b, c, a, b, c and so on. An empty list gives no words.
QStringList millionWords() {
    const QStringList list = fullWordList();
    QStringList words;
    if (list.isEmpty()) return words;
    words.reserve(kRows);
    while (words.size() < kRows) words.append(list.at(words.size() % list.size()));
    return words;
}

QString g_database;

// Every iteration opens the database and queries all rows from scratch.
void BM_QueryLoadMillion(benchmark::State& state) {
    for (auto _ : state) {
        RunQuery db;
        db.open(g_database);
        db.query(RunQuery::queryAll());
        benchmark::DoNotOptimize(db.rowCount());
    }
}
BENCHMARK(BM_QueryLoadMillion)->Unit(benchmark::kMillisecond);

// Median seconds of a whole click on "Start Generating" for `count` words.
double runSeconds(TestWindow& t, int count) {
    MainWindow& w = *t.window;
    w.Text1->setText(QString::number(count));
    std::vector<double> runs;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer timer;
        timer.start();
        w.PushButton1->click();
        runs.push_back(timer.nsecsElapsed() / 1e9);
        // A wrong row count is reported but does not stop the bench; the time still counts.
        if (t.rows().size() != count)
            std::fprintf(stderr, "run listed %lld rows\n", static_cast<long long>(t.rows().size()));
    }
    return median(runs);
}

void summarizeWindow() {
    TestWindow t(TestWindow::defaultWords());
    MainWindow& w = *t.window;
    // The million-row file replaces the window's database after the window has been constructed.
    writeWordDb(t.databasePath(), millionWords());
    w.show();
    printSummary("million_run_100", runSeconds(t, 100), "s");
    printSummary("million_run_99999", runSeconds(t, 99999), "s");
    // Option2 with 5 in Text2 selects words of length 5.
    w.Option2->setChecked(true);
    w.Text2->setText(QStringLiteral("5"));
    printSummary("million_run_100_length_5", runSeconds(t, 100), "s");
    w.Option1->setChecked(true);
    w.Option5->setChecked(true);
    w.Combo2->setCurrentIndex(5);  // "last"
    w.Combo3->setCurrentIndex(0);  // "[vowel]"
    printSummary("million_run_100_last_vowel", runSeconds(t, 100), "s");
    // VmHWM is the peak for the whole process, including the query benchmarks that ran before the
    // window.
    printSummary("million_peak_rss", memoryMb("VmHWM:"), "MB");
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir folder;
    g_database = folder.filePath(QStringLiteral("dbWords.mdb"));
    // The database is written once, before the benchmarks, which all read the same file.
    writeWordDb(g_database, millionWords());
    benchmark::RunSpecifiedBenchmarks();
    summarizeWindow();
    return 0;
}
