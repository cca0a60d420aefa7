// Preloaded into a program under test: the system's random source then gives nothing but set
// bits, so a draw that truly comes from it is as predictable as the test needs.
#include <sys/types.h>

#include <cstddef>
#include <cstring>

extern "C" ssize_t getrandom(void* buffer, std::size_t length, unsigned int) {
    std::memset(buffer, 0xFF, length);
    return static_cast<ssize_t>(length);
}
