// The word information the shipped database carries: one word's tooltip read from it (its
// meanings and how it sounds, two tables), the database's size with it, and the window's query
// on that same file.
#include "BenchSummary.h"
#include "BenchWords.h"
#include "TestWindow.h"
#include "generation/RunQuery.h"
#include "results/ResultsModel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

namespace {

const QString kDatabase = QStringLiteral(TAMBREL_APP_DIR "/dbWords.mdb");

// A list of rows as the window holds them, each tooltip read as hovering asks for it.
struct Rows {
    ResultsModel model;
    Rows() {
        model.setColumns({QStringLiteral("Generated Words")});
        model.setWordInfoFile(kDatabase);
        // Every 61st word, so each read meets another part of the table.
        QStringList words;
        const QStringList all = fullWordList();
        for (qsizetype i = 0; i < all.size(); i += 61) words << all[i];
        listWords(model, words);
    }
    QVariant toolTip(int row) const { return model.index(row, 0).data(Qt::ToolTipRole); }
    // A tooltip that says how the word sounds begins "word  /…/ · n syllables".
    bool sounds(int row) const {
        return model.index(row, 0)
            .data(Qt::AccessibleDescriptionRole)
            .toString()
            .section(u'\n', 0, 0)
            .contains(u'\u00b7');
    }
};

void BM_WordInfoLookup(benchmark::State& state) {
    Rows rows;
    int row = 0;
    for (auto _ : state) benchmark::DoNotOptimize(rows.toolTip(row++ % rows.model.count()));
}
BENCHMARK(BM_WordInfoLookup)->Unit(benchmark::kMicrosecond);

void summarize() {
    Rows rows;
    std::vector<double> ms;
    int shown = 0;
    int sounded = 0;
    for (int row = 0; row < rows.model.count(); ++row) {
        QElapsedTimer timer;
        timer.start();
        shown += rows.toolTip(row).isValid();
        ms.push_back(timer.nsecsElapsed() / 1e6);
        sounded += rows.sounds(row);
    }
    printSummary("word_info_lookup", median(ms), "ms");
    printSummary("word_info_rows_with_tooltip", 100.0 * shown / rows.model.count(), "%");
    // The lookup's time counts the read of the sounds only as far as rows have them.
    printSummary("word_info_rows_with_sound", 100.0 * sounded / rows.model.count(), "%");
    printSummary("database_size", QFileInfo(kDatabase).size() / 1e6, "MB");
    std::vector<double> load;
    for (int i = 0; i < 21; ++i) {
        QElapsedTimer timer;
        timer.start();
        RunQuery db;
        db.open(kDatabase);
        db.query(RunQuery::queryAll());
        load.push_back(timer.nsecsElapsed() / 1e6);
    }
    printSummary("query_load_shipped_database", median(load), "ms");
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    summarize();
    return 0;
}
