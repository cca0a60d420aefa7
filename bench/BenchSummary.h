#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

// Summary figures for scripts/bench: one line "@ name: value unit" each.
inline void printSummary(const std::string& name, double value, const std::string& unit) {
    std::printf("@ %s: %.3g %s\n", name.c_str(), value, unit.c_str());
    std::fflush(stdout);
}

inline double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}
