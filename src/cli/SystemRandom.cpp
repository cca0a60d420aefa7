#include "cli/SystemRandom.h"

#include "cli/CliOptions.h"
#include "cli/SystemBytes.h"

#include <algorithm>

void SystemDraw::refill() {
    const std::size_t size = m_size == 0 ? kFirst : std::min(m_size * 2, kLargest);
    const std::string reason = fillFromSystemRandom(m_block.get(), size);
    if (!reason.empty())
        throw CliFailure{CliFailure::Runtime, QStringLiteral("the system's random source: ") +
                                                  QString::fromLocal8Bit(reason.c_str())};
    m_size = size;
    m_next = 0;
}
