// Writes the unseeded draws' raw stream to standard output, for tools that judge random bytes:
// `system_random_bytes COUNT` writes COUNT bytes (rounded down to an even number). The bytes
// come through the program's own SystemDraw, so its source is read in the blocks the program
// reads: a draw below 2^16 multiplies a 16-bit word by 2^16 and keeps the high half, which is
// the word itself, and none is thrown away.
#include "cli/CliOptions.h"
#include "cli/SystemRandom.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: system_random_bytes COUNT\n", stderr);
        return 2;
    }
    std::uint64_t words = std::strtoull(argv[1], nullptr, 10) / 2;
    try {
        SystemDraw draw;
        std::vector<std::uint16_t> buffer(1 << 15);
        while (words > 0) {
            const std::size_t now = words < buffer.size() ? words : buffer.size();
            for (std::size_t i = 0; i < now; ++i)
                buffer[i] = static_cast<std::uint16_t>(draw.below(1u << 16));
            if (std::fwrite(buffer.data(), sizeof buffer[0], now, stdout) != now) return 1;
            words -= now;
        }
    } catch (const CliFailure& failure) {
        std::fprintf(stderr, "system_random_bytes: %s\n", failure.message.c_str());
        return 1;
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
