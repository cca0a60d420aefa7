#pragma once

#include <cstdint>
#include <random>

// The program's one generator of uniform reals in [0, 1). It is seeded once per start; the
// first draw decides the start-up promotion, every later one belongs to generation runs.
class RandomSource {
public:
    void seed(std::uint64_t value) { m_engine.seed(value); }

    double next() {
        // generate_canonical can round up to 1.0 on some libraries; keep the interval half-open.
        const double u = std::generate_canonical<double, 53>(m_engine);
        return u < 1.0 ? u : 0.0;
    }

    // A row number from 1 to `count`, every row equally likely (count > 0).
    std::int32_t row(std::int32_t count) { return static_cast<std::int32_t>(next() * count) + 1; }

    static RandomSource& program();

private:
    std::mt19937_64 m_engine{0x7A3B5u};
};
