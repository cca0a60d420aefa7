#include "cli/SystemRandom.h"

#include "cli/CliOptions.h"

#include <cerrno>
#include <cstring>

#ifdef __linux__
#include <sys/random.h>
#else
#include <random>
#endif

void SystemRandom::refill() {
#ifdef __linux__
    auto* bytes = reinterpret_cast<unsigned char*>(m_block.data());
    std::size_t done = 0;
    const std::size_t size = sizeof m_block;
    while (done < size) {
        // Up to 32 MiB at a time the kernel answers whole unless a signal comes in between.
        const ssize_t got = ::getrandom(bytes + done, size - done, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0)
            throw CliFailure{CliFailure::Runtime, QStringLiteral("the system's random source: ") +
                                                      QString::fromLocal8Bit(std::strerror(errno))};
        done += static_cast<std::size_t>(got);
    }
#else
    // Elsewhere the standard library's device is the system's cryptographic source.
    std::random_device device;
    for (result_type& word : m_block) word = (result_type{device()} << 32) | device();
#endif
    m_next = 0;
}
