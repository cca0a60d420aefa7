#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

// Uniform indices in [0, n) drawn from the system's cryptographic random source, fetched in
// large blocks: one system call serves thousands of draws, and no output tells anything about
// another. The bounded draw is IndexDraw's (multiply, keep the high half, throw away the few
// draws whose low half falls below 2^k mod n), on 16-bit draws when n allows: the source's bytes
// are most of what an unseeded run costs, and a list of up to 65,536 words needs only half.
class SystemDraw {
public:
    SystemDraw() : m_block(std::make_unique_for_overwrite<unsigned char[]>(kLargest)) {}

    std::uint32_t below(std::uint32_t n) {
        if (n <= 1u << 16) return bounded<std::uint16_t>(n);
        return bounded<std::uint32_t>(n);
    }

private:
    // The first block is small, so a run of a few words reads a few bytes; later ones grow.
    static constexpr std::size_t kFirst = 4096;
    static constexpr std::size_t kLargest = 1 << 16;

    template <typename Half>
    std::uint32_t bounded(std::uint32_t n) {
        constexpr int bits = 8 * sizeof(Half);
        std::uint64_t product = std::uint64_t{next<Half>()} * n;
        auto low = static_cast<Half>(product);
        if (low < n) {
            const auto threshold = static_cast<Half>(((std::uint64_t{1} << bits) - n) % n);
            while (low < threshold) {
                product = std::uint64_t{next<Half>()} * n;
                low = static_cast<Half>(product);
            }
        }
        return static_cast<std::uint32_t>(product >> bits);
    }

    template <typename Word>
    Word next() {
        if (m_next + sizeof(Word) > m_size) refill();
        Word word;
        std::memcpy(&word, m_block.get() + m_next, sizeof word);
        m_next += sizeof word;
        return word;
    }

    // Throws CliFailure when the source cannot be read.
    void refill();

    std::unique_ptr<unsigned char[]> m_block;
    std::size_t m_size = 0;  // bytes the last refill fetched
    std::size_t m_next = 0;
};
