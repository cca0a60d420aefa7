// Preloaded into a program under test in place of the system's random source. It gives nothing
// but set bits, or, with TAMBREL_RANDOM_BYTES set to hex digits, those bytes over and over as one
// stream however the program splits it into calls: a draw that truly comes from the source is
// then as predictable as the test needs.
#include <sys/types.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::string scripted() {
    std::string bytes;
    const char* hex = std::getenv("TAMBREL_RANDOM_BYTES");
    for (; hex && hex[0] && hex[1]; hex += 2) {
        const char pair[3] = {hex[0], hex[1], 0};
        bytes += static_cast<char>(std::strtoul(pair, nullptr, 16));
    }
    return bytes;
}

}  // namespace

extern "C" ssize_t getrandom(void* buffer, std::size_t length, unsigned int) {
    static const std::string pattern = scripted();
    static std::size_t played = 0;
    auto* out = static_cast<unsigned char*>(buffer);
    if (pattern.empty()) {
        std::memset(out, 0xFF, length);
    } else {
        for (std::size_t i = 0; i < length; ++i, ++played)
            out[i] = static_cast<unsigned char>(pattern[played % pattern.size()]);
    }
    return static_cast<ssize_t>(length);
}
