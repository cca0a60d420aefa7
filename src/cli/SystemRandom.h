#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// 64-bit words from the system's cryptographic random source, fetched in large blocks: one
// system call serves thousands of draws, and no output tells anything about another.
class SystemRandom {
public:
    using result_type = std::uint64_t;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return ~result_type{0}; }

    result_type operator()() {
        if (m_next == m_block.size()) refill();
        return m_block[m_next++];
    }

private:
    // Throws CliFailure when the source cannot be read.
    void refill();

    std::array<result_type, 8192> m_block{};  // 64 KiB
    std::size_t m_next = m_block.size();
};
