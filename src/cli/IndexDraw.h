#pragma once

#include <cstdint>
#include <random>
#include <utility>

// Uniform indices in [0, n) for n up to 2^32, the same on every machine and standard library:
// the 64-bit Mersenne Twister is fully specified, and the bounded draw is done here rather than
// by std::uniform_int_distribution, whose algorithm differs between libraries. Each engine
// output gives two 32-bit halves, low half first.
//
// The bounded draw multiplies a 32-bit draw by n and keeps the high word; the draws whose low
// word falls below 2^32 mod n are thrown away, which leaves every index exactly equally likely.
// Those draws are rare; the engine is a parameter so a test can hand in the outputs that hit them.
template <class Engine>
class BasicIndexDraw {
public:
    explicit BasicIndexDraw(Engine engine) : m_engine(std::move(engine)) {}

    std::uint32_t below(std::uint32_t n) {
        std::uint64_t product = std::uint64_t{next32()} * n;
        auto low = static_cast<std::uint32_t>(product);
        if (low < n) {
            const std::uint32_t threshold = static_cast<std::uint32_t>(-n) % n;
            while (low < threshold) {
                product = std::uint64_t{next32()} * n;
                low = static_cast<std::uint32_t>(product);
            }
        }
        return static_cast<std::uint32_t>(product >> 32);
    }

private:
    std::uint32_t next32() {
        if (m_haveHigh) {
            m_haveHigh = false;
            return static_cast<std::uint32_t>(m_pending >> 32);
        }
        m_pending = m_engine();
        m_haveHigh = true;
        return static_cast<std::uint32_t>(m_pending);
    }

    Engine m_engine;
    std::uint64_t m_pending = 0;
    bool m_haveHigh = false;
};

class IndexDraw : public BasicIndexDraw<std::mt19937_64> {
public:
    explicit IndexDraw(std::uint64_t seed) : BasicIndexDraw(std::mt19937_64(seed)) {}
};
