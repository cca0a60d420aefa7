// tambrel-words against shuf, as whole processes: each started directly (no shell), the two
// in turn, output to a file in the build folder (the same disk as the word list). The figures
// are medians over the pairs of the ratio of the two times; the grep | shuf pipeline is timed
// from the start of grep to the end of shuf.
#include "BenchSummary.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

extern char** environ;

namespace {

// Runs of 99,999 words take milliseconds and the machine is shared: many pairs steady the median.
constexpr int kShortPairs = 21;
constexpr int kLongPairs = 9;

struct Child {
    pid_t pid = 0;
};

// Starts `argv` with standard input and output as given (-1: inherited, /dev/null for output).
Child start(std::vector<QByteArray> argv, int in, int out, const QByteArray& outFile = {}) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (in >= 0) posix_spawn_file_actions_adddup2(&actions, in, 0);
    if (out >= 0) posix_spawn_file_actions_adddup2(&actions, out, 1);
    if (!outFile.isEmpty())
        posix_spawn_file_actions_addopen(&actions, 1, outFile.constData(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> args;
    for (QByteArray& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    Child child;
    if (posix_spawnp(&child.pid, args[0], &actions, nullptr, args.data(), environ) != 0)
        child.pid = 0;
    posix_spawn_file_actions_destroy(&actions);
    return child;
}

// Waits for the child; its peak resident memory in MB goes to `peakMb` when asked.
bool finish(Child child, double* peakMb = nullptr) {
    if (child.pid == 0) return false;
    int status = 0;
    rusage usage{};
    wait4(child.pid, &status, 0, &usage);
    if (peakMb) *peakMb = static_cast<double>(usage.ru_maxrss) / 1024;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double seconds(const QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

double timeOne(const std::vector<QByteArray>& argv, double* peakMb = nullptr) {
    QElapsedTimer timer;
    timer.start();
    if (!finish(start(argv, -1, -1), peakMb)) std::fprintf(stderr, "%s failed\n", argv[0].data());
    return seconds(timer);
}

// grep ARGS... | shuf ARGS..., timed as a whole.
double timePipeline(const std::vector<QByteArray>& grepArgs, const std::vector<QByteArray>& shuf) {
    QElapsedTimer timer;
    timer.start();
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return 0;
    const Child grep = start(grepArgs, -1, pipeEnds[1]);
    close(pipeEnds[1]);
    const Child sorter = start(shuf, pipeEnds[0], -1);
    close(pipeEnds[0]);
    const bool ok = finish(grep) && finish(sorter);
    if (!ok) std::fprintf(stderr, "grep | shuf failed\n");
    return seconds(timer);
}

// Whether the program runs these arguments successfully (output discarded).
bool succeeds(std::vector<QByteArray> argv) {
    const int devNull = open("/dev/null", O_WRONLY);
    const bool ok = finish(start(std::move(argv), -1, devNull));
    close(devNull);
    return ok;
}

double medianTime(int runs, const std::vector<QByteArray>& argv) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) times.push_back(timeOne(argv));
    return median(times);
}

// Every word the program passes with `filters`, each once, written to `path`: what the
// standard tools are given to draw from, made once beforehand.
void listPassing(const QByteArray& program, const QStringList& filters, const QString& path) {
    QProcess figures;
    figures.start(QString::fromLocal8Bit(program), QStringList(filters) << "--available");
    figures.waitForFinished();
    const QString count = QString::fromUtf8(figures.readAllStandardOutput())
                              .section(QLatin1Char('\n'), 0, 0)
                              .section(QLatin1Char(' '), 1);
    QProcess listing;
    listing.start(QString::fromLocal8Bit(program), QStringList(filters)
                                                       << "--unique"
                                                       << "-n" << count << "-o" << path);
    listing.waitForFinished();
}

template <typename Ours, typename Theirs>
double medianRatio(int pairs, Ours ours, Theirs theirs) {
    std::vector<double> ratios;
    for (int i = 0; i < pairs; ++i) {
        const double a = ours();
        const double b = theirs();
        ratios.push_back(a / b);
    }
    return median(ratios);
}

}  // namespace

int main() {
    const QByteArray appDir = qgetenv("TAMBREL_APP_DIR");
    const QByteArray program = appDir + "/tambrel-words";
    const QByteArray list = QByteArray(TAMBREL_SOURCE_DIR) + "/data/words.txt";
    if (appDir.isEmpty() || !QFile::exists(QString::fromLocal8Bit(program))) {
        std::fprintf(stderr, "bench_cli: set TAMBREL_APP_DIR to the folder of tambrel-words\n");
        return 1;
    }
    // Beside the build's own files, not on a memory file system.
    QTemporaryDir folder(QString::fromLocal8Bit(appDir) + QStringLiteral("/../bench-cli-XXXXXX"));
    const QByteArray ours = QFile::encodeName(folder.filePath(QStringLiteral("ours.txt")));
    const QByteArray theirs = QFile::encodeName(folder.filePath(QStringLiteral("theirs.txt")));

    printSummary("cli_99999_vs_shuf",
                 medianRatio(
                     kShortPairs,
                     [&] {
                         return timeOne({program, "-n", "99999", "-o", ours});
                     },
                     [&] {
                         return timeOne({"shuf", "-r", "-n", "99999", "-o", theirs, list});
                     }),
                 "ratio");
    // Another spelling's list is not one run of the copy's words: shuf draws from it as a file.
    if (succeeds({program, "--spelling", "gb", "-n", "1"})) {
        const QString british = folder.filePath(QStringLiteral("british.txt"));
        listPassing(program, {"--spelling", "gb"}, british);
        printSummary(
            "cli_99999_gb_vs_shuf",
            medianRatio(
                kShortPairs,
                [&] {
                    return timeOne({program, "-n", "99999", "--spelling", "gb", "-o", ours});
                },
                [&] {
                    return timeOne(
                        {"shuf", "-r", "-n", "99999", "-o", theirs, QFile::encodeName(british)});
                }),
            "ratio");
    } else {
        std::fprintf(stderr,
                     "bench_cli: the word database knows American spelling only; "
                     "cli_99999_gb_vs_shuf skipped\n");
    }
    printSummary("cli_filtered_99999_vs_grep_shuf",
                 medianRatio(
                     kShortPairs,
                     [&] {
                         return timeOne({program, "-n", "99999", "--start", "b", "-o", ours});
                     },
                     [&] {
                         return timePipeline({"grep", "^b", list},
                                             {"shuf", "-r", "-n", "99999", "-o", theirs});
                     }),
                 "ratio");
    std::vector<double> peaks;
    printSummary("cli_10m_vs_shuf",
                 medianRatio(
                     kLongPairs,
                     [&] {
                         double peak = 0;
                         const double t = timeOne({program, "-n", "10000000", "-o", ours}, &peak);
                         peaks.push_back(peak);
                         return t;
                     },
                     [&] {
                         return timeOne({"shuf", "-r", "-n", "10000000", "-o", theirs, list});
                     }),
                 "ratio");
    printSummary("cli_10m_rss", median(peaks), "MB");

    // What every run pays before its first word: the process, Qt's start and the list's read.
    printSummary("cli_fixed_cost", medianTime(kShortPairs, {program, "-n", "0"}) * 1000, "ms");

    // Whole process, the whole list walked by a pattern that makes a naive matcher backtrack.
    printSummary("cli_pattern_worst",
                 medianTime(kShortPairs,
                            {program, "--pattern", "*a*a*a*a*a*a*b", "--available", "-o", ours}) *
                     1000,
                 "ms");

    // Drawing by sound, topic or kind against what the standard tools do with the passing words
    // listed beforehand: grep picks them out of the whole list by exact line, shuf draws.
    const auto vsGrepShuf = [&](const char* name, const QStringList& filters) {
        const QString passing = folder.filePath(QString::fromLatin1(name) + ".txt");
        listPassing(program, filters, passing);
        std::vector<QByteArray> draw = {program, "-n", "99999", "-o", ours};
        for (const QString& filter : filters) draw.push_back(filter.toLocal8Bit());
        printSummary(name,
                     medianRatio(
                         kShortPairs, [&] { return timeOne(draw); },
                         [&] {
                             return timePipeline(
                                 {"grep", "-x", "-F", "-f", QFile::encodeName(passing), list},
                                 {"shuf", "-r", "-n", "99999", "-o", theirs});
                         }),
                     "ratio");
    };
    if (succeeds({program, "--topic", "animal", "-n", "1"})) {
        vsGrepShuf("cli_rhyme_99999_vs_grep_shuf", {"--rhymes-with", "night"});
        vsGrepShuf("cli_topic_99999_vs_grep_shuf", {"--topic", "animal"});
    } else {
        std::fprintf(stderr,
                     "bench_cli: the word database does not know how its words sound; "
                     "cli_rhyme_99999_vs_grep_shuf and cli_topic_99999_vs_grep_shuf skipped\n");
    }

    if (succeeds({program, "--kind-of", "animal", "-n", "1"})) {
        vsGrepShuf("cli_kind_99999_vs_grep_shuf", {"--kind-of", "animal"});
    } else {
        std::fprintf(stderr,
                     "bench_cli: the word database does not know what kind of thing its words "
                     "are; cli_kind_99999_vs_grep_shuf skipped\n");
    }

    // The word information comes with the shipped database only once it has been filled in.
    if (!succeeds({program, "--common", "-n", "1"})) {
        std::fprintf(stderr,
                     "bench_cli: the word database has no word information; "
                     "cli_combined_99999_vs_grep_shuf and cli_define_99999 skipped\n");
        return 0;
    }
    // shuf draws from the same words, listed beforehand: every passing word once.
    const QString listed = folder.filePath(QStringLiteral("combined.txt"));
    listPassing(program, {"--common", "--pos", "noun", "--pattern", "*e?"}, listed);
    const std::vector<QByteArray> combined = {"--common", "--pos", "noun", "--pattern", "*e?"};
    std::vector<QByteArray> drawCombined = {program, "-n", "99999", "-o", ours};
    drawCombined.insert(drawCombined.end(), combined.begin(), combined.end());
    printSummary("cli_combined_99999_vs_grep_shuf",
                 medianRatio(
                     kShortPairs, [&] { return timeOne(drawCombined); },
                     [&] {
                         return timeOne({"shuf", "-r", "-n", "99999", "-o", theirs,
                                         QFile::encodeName(listed)});
                     }),
                 "ratio");
    printSummary("cli_define_99999",
                 medianTime(kShortPairs, {program, "-n", "99999", "--define", "-o", ours}), "s");
    return 0;
}
