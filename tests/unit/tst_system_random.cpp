// Unseeded draws as randomness: long runs of the real SystemDraw on the system's source (on
// Linux getrandom widened by libsodium's ChaCha20), their counts and their repeats.
#include "RandomnessChecks.h"
#include "cli/SystemRandom.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <vector>

class TestSystemRandom : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Counts per index, or per index mod a divisor of n, pass a chi-square test at the
    // significance RandomnessChecks.h states. These four rows and the repeat count below each
    // raise a false alarm less than once in 10^7 runs, so this test less than once in 10^6.
    // A draw that keeps one it should throw away gives some indexes more than their share: with
    // 16-bit draws and n between 2^15 and 2^16, 2^16 mod n indexes would take twice the share of
    // the rest. That is half of them for 43,691 (where a third of the draws is thrown away) and
    // 4,308 of the shipped list's 61,228; just above 2^15 it is nearly all, which counts cannot
    // tell from even. With 32-bit draws the zone is large only for n near 2^32: every third
    // index of 3 * 2^30 would take twice the share.
    void counts_data() {
        QTest::addColumn<quint32>("n");
        QTest::addColumn<quint32>("bins");
        QTest::addColumn<int>("draws");
        QTest::newRow("the shipped list") << 61228u << 61228u << 3'000'000;
        QTest::newRow("a third of the 16-bit draws thrown away") << 43691u << 43691u << 2'000'000;
        QTest::newRow("32-bit draws") << 100000u << 100000u << 3'000'000;
        QTest::newRow("three quarters of 2^32, mod 12") << 0xC0000000u << 12u << 1'200'000;
    }
    void counts() {
        QFETCH(quint32, n);
        QFETCH(quint32, bins);
        QFETCH(int, draws);
        SystemDraw draw;
        const ChiSquare sum = drawnCounts(draw, n, bins, draws);
        QVERIFY2(sum.passes(), sum.describe().constData());
    }

    // A long run, 2^21 draws of 150 (over 4 MiB of the source, 64 blocks of 64 KiB), repeats no
    // more than chance has it: no stretch of 32 draws comes twice, and runs of five draws agree
    // about as often as chance makes them. n is small so that chance makes a few dozen of those.
    void noRepeats() {
        constexpr quint32 n = 150;
        constexpr std::uint64_t total = 1 << 21;
        constexpr int run = 5;
        constexpr int stretch = 32;
        SystemDraw draw;
        std::vector<quint8> drawn(total);
        for (quint8& index : drawn) index = static_cast<quint8>(draw.below(n));

        // Each run of five draws as a number below 150^5 < 2^38, its place in the low 21 bits:
        // sorted, equal runs stand side by side, the first place of each first.
        std::vector<std::uint64_t> runs;
        runs.reserve(total);
        for (std::uint64_t i = 0; i + run <= total; ++i) {
            std::uint64_t value = 0;
            for (int k = 0; k < run; ++k) value = value * n + drawn[i + k];
            runs.push_back(value << 21 | i);
        }
        std::sort(runs.begin(), runs.end());
        std::uint64_t repeatedRuns = 0;
        std::uint64_t repeatedStretches = 0;
        std::uint64_t first = 0;
        for (std::size_t k = 0; k < runs.size(); ++k) {
            const std::uint64_t place = runs[k] & (total - 1);
            if (k == 0 || runs[k] >> 21 != runs[k - 1] >> 21) {
                first = place;
                continue;
            }
            ++repeatedRuns;
            if (place + stretch <= total &&
                std::equal(&drawn[place], &drawn[place] + stretch, &drawn[first]))
                ++repeatedStretches;
        }
        // A stretch of 32 comes twice by chance with probability below 2^42 / 150^32 < 10^-56.
        QCOMPARE(repeatedStretches, std::uint64_t{0});
        // Each of the pairs of runs agrees with probability 150^-5; the runs that repeat one
        // before them are about as many as the pairs that agree, a Poisson count of mean 29.0,
        // which falls in [5, 62] but with probability below 10^-7.
        const double pairs = double(runs.size()) * double(runs.size() - 1) / 2;
        const double expected = pairs / std::pow(double(n), run);
        const CountRange range = poissonRange(expected);
        QVERIFY2(range.holds(repeatedRuns),
                 qPrintable(QString("%1 repeated runs, %2 expected, [%3, %4] allowed")
                                .arg(repeatedRuns)
                                .arg(expected)
                                .arg(range.low)
                                .arg(range.high)));
    }
};

QTEST_GUILESS_MAIN(TestSystemRandom)
#include "tst_system_random.moc"
