// The cost of one keystroke's write: a single key written through the real settings store,
// synced to its INI file, in a store that holds every key as a running program's does.
#include "BenchSummary.h"
#include "app/QSettingsStore.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>

namespace {

QSettingsStore* store = nullptr;

// What typing a count produces: each keystroke's text in turn.
const QString kTyped[] = {QStringLiteral("1"), QStringLiteral("12"), QStringLiteral("125"),
                          QStringLiteral("1250"), QStringLiteral("125")};

void fillLikeARunningProgram(QSettingsStore& s) {
    const char* keys[][2] = {{"How Many", "100"},   {"Letter Count", "4"}, {"Check1", "0"},
                             {"Option1", "True"},   {"Option2", "False"},  {"Option3", "False"},
                             {"Option4", "False"},  {"Option5", "False"},  {"Option6", "True"},
                             {"Combo", "0"},        {"Nth Letter", "0"},   {"Letter Must Be", "0"},
                             {"Start Letter", "a"}, {"End Letter", "a"},   {"ShowAgain", "0"}};
    for (const auto& kv : keys) s.write(QString::fromLatin1(kv[0]), QString::fromLatin1(kv[1]));
}

void BM_SettingsWrite(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) store->write(QStringLiteral("How Many"), kTyped[i++ % 5]);
}
BENCHMARK(BM_SettingsWrite)->Unit(benchmark::kMicrosecond);

double medianWriteMs(int count) {
    std::vector<double> ms;
    ms.reserve(count);
    for (int i = 0; i < count; ++i) {
        const auto start = std::chrono::steady_clock::now();
        store->write(QStringLiteral("How Many"), kTyped[i % 5]);
        const auto end = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    return median(ms);
}

}  // namespace

int main(int argc, char** argv) {
    // A private configuration folder: the benchmark never touches the user's own settings.
    QTemporaryDir config;
    if (!config.isValid()) return 1;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QCoreApplication app(argc, argv);
    QSettingsStore settings;
    if (!settings.fileName().startsWith(config.path())) return 1;
    store = &settings;
    fillLikeARunningProgram(settings);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printSummary("settings_write_median", medianWriteMs(2000), "ms");
    return 0;
}
