#include "cli/SystemBytes.h"

#include <sys/random.h>

#include <cerrno>
#include <cstring>

std::string fillFromSystemRandom(unsigned char* bytes, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        // The kernel answers up to 32 MiB whole unless a signal comes in between.
        const ssize_t got = ::getrandom(bytes + done, size - done, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return std::strerror(errno);
        done += static_cast<std::size_t>(got);
    }
    return {};
}
