#include "cli/SystemRandom.h"

#include "cli/CliOptions.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#ifdef __linux__
#include <sys/random.h>
#else
#include <random>
#endif

void SystemDraw::refill() {
    const std::size_t size = m_size == 0 ? kFirst : std::min(m_size * 2, kLargest);
#ifdef __linux__
    std::size_t done = 0;
    while (done < size) {
        // The kernel answers up to 32 MiB whole unless a signal comes in between.
        const ssize_t got = ::getrandom(m_block.get() + done, size - done, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0)
            throw CliFailure{CliFailure::Runtime,
                             std::string("the system's random source: ") + std::strerror(errno)};
        done += static_cast<std::size_t>(got);
    }
#else
    // Elsewhere the standard library's device is the system's cryptographic source.
    std::random_device device;
    for (std::size_t i = 0; i < size; i += sizeof(unsigned)) {
        const unsigned word = device();
        std::memcpy(m_block.get() + i, &word, sizeof word);
    }
#endif
    m_size = size;
    m_next = 0;
}
