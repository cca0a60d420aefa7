// Preloaded into a program under test: the system's random source then gives nothing but set
// bits, so a draw that truly comes from it is as predictable as the test needs.
// GETRANDOM_SHIM_MODE=short hands them out one byte a call, as a source interrupted after each
// byte would; GETRANDOM_SHIM_MODE=fail fails every call with EIO.
#include <sys/types.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>

extern "C" ssize_t getrandom(void* buffer, std::size_t length, unsigned int) {
    const char* mode = std::getenv("GETRANDOM_SHIM_MODE");
    if (mode && std::strcmp(mode, "fail") == 0) {
        errno = EIO;
        return -1;
    }
    if (mode && std::strcmp(mode, "short") == 0 && length > 1) length = 1;
    std::memset(buffer, 0xFF, length);
    return static_cast<ssize_t>(length);
}
