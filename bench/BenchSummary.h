#pragma once

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>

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

// A memory figure of this process in MB, from /proc/self/status: "VmRSS:" resident now,
// "VmHWM:" the peak.
inline double memoryMb(const QByteArray& key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').first().toDouble() / 1024;
    }
    return -1;
}
