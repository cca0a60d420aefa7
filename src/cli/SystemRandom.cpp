/*
 * Refills SystemDraw's block: 4096 bytes first, then twice the last size, e.g. 8192, up to 65536.
 */
#include "cli/SystemRandom.h"

#include "cli/CliOptions.h"
#include "cli/SystemBytes.h"

#include <algorithm>

void SystemDraw::refill() {
    const std::size_t size = m_size == 0 ? kFirst : std::min(m_size * 2, kLargest);
    const std::string reason = fillFromSystemRandom(m_block.get(), size);
    if (!reason.empty())
        throw CliFailure{CliFailure::Runtime, "the system's random source: " + reason};
    // The counters change only after a good fill, so a throw leaves them unchanged.
    m_size = size;
    m_next = 0;
}
