#pragma once

#include <QByteArray>

#include <cmath>
#include <cstdint>
#include <vector>

// Every check here fails by chance with probability below kFalseAlarm, half in each tail. The
// unseeded draws are checked six times in all (four chi-squares and a count of repeats in
// tst_system_random, rngtest's failures in tst_random_stream), so together they raise a false
// alarm less than once in a million runs; seeded draws give the same sums every run.
inline constexpr double kFalseAlarm = 1e-7;
// The standard normal's point with kFalseAlarm / 2 above it.
inline constexpr double kNormalTail = 5.326723886278399;

// Pearson's chi-square of counts against equal shares, and the range it must fall in at
// kFalseAlarm: Wilson and Hilferty's cube-root normal approximation of the distribution's
// quantiles. Checked against the exact distribution (the regularized incomplete gamma function),
// each tail beyond these bounds holds at most 5e-8 for every df from 2 to 100,000: here the
// approximation errs on the safe side. Too small a sum fails as well: counts more even than
// chance makes them come from no random draw.
struct ChiSquare {
    double value = 0;
    double low = 0;
    double high = 0;
    std::size_t bins = 0;
    std::uint64_t draws = 0;

    bool passes() const { return value >= low && value <= high; }
    QByteArray describe() const {
        return QByteArray::number(value, 'f', 1) + " against [" + QByteArray::number(low, 'f', 1) +
               ", " + QByteArray::number(high, 'f', 1) + "] for " + QByteArray::number(draws) +
               " draws in " + QByteArray::number(static_cast<qulonglong>(bins)) + " bins";
    }
};

inline double chiSquareQuantile(double df, double z) {
    const double a = 2.0 / (9.0 * df);
    const double root = 1.0 - a + z * std::sqrt(a);
    return root <= 0 ? 0.0 : df * root * root * root;
}

inline ChiSquare chiSquare(const std::vector<std::uint64_t>& counts) {
    ChiSquare result;
    result.bins = counts.size();
    for (const std::uint64_t count : counts) result.draws += count;
    const double expected = static_cast<double>(result.draws) / static_cast<double>(counts.size());
    for (const std::uint64_t count : counts) {
        const double off = static_cast<double>(count) - expected;
        result.value += off * off / expected;
    }
    const double df = static_cast<double>(counts.size() - 1);
    result.low = chiSquareQuantile(df, -kNormalTail);
    result.high = chiSquareQuantile(df, kNormalTail);
    return result;
}

// The chi-square of `draws` indexes below n from `draw`, counted per index mod `bins` (a divisor
// of n, so each bin's share is the same).
template <class Draw>
ChiSquare drawnCounts(Draw& draw, std::uint32_t n, std::uint32_t bins, int draws) {
    std::vector<std::uint64_t> counts(bins);
    for (int i = 0; i < draws; ++i) ++counts[draw.below(n) % bins];
    return chiSquare(counts);
}

// The counts a Poisson variable of the given mean falls outside with probability below
// kFalseAlarm, half on each side: P(X < low) < kFalseAlarm / 2 and P(X > high) < kFalseAlarm / 2.
struct CountRange {
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    bool holds(std::uint64_t count) const { return count >= low && count <= high; }
};

inline CountRange poissonRange(double mean) {
    CountRange range;
    double term = std::exp(-mean);  // P(X = k), from k = 0
    double below = 0;               // P(X < k)
    for (std::uint64_t k = 0;; ++k) {
        if (below < kFalseAlarm / 2) range.low = k;
        below += term;
        if (1.0 - below < kFalseAlarm / 2) {
            range.high = k;
            return range;
        }
        term *= mean / static_cast<double>(k + 1);
    }
}
