#include "cli/HugePageArena.h"

#include <sys/mman.h>

#include <cstdint>

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;
constexpr std::size_t kAlignment = __STDCPP_DEFAULT_NEW_ALIGNMENT__;

}  // namespace

HugePageArena::HugePageArena(std::size_t size) {
    // Room to start at a huge page's boundary: a huge page is only ever given whole.
    m_mapped = size + kHugePage;
    void* mapping = mmap(nullptr, m_mapped, PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (mapping == MAP_FAILED) return;
    m_mapping = static_cast<char*>(mapping);
    const auto at = reinterpret_cast<std::uintptr_t>(m_mapping);
    m_base = m_mapping + ((kHugePage - at % kHugePage) % kHugePage);
    m_size = size;
    // Only a wish: without huge pages the arena is plain memory.
    madvise(m_base, m_size, MADV_HUGEPAGE);
}

HugePageArena::~HugePageArena() {
    if (m_mapping) munmap(m_mapping, m_mapped);
}

void* HugePageArena::allocate(std::size_t size) {
    if (!m_base || size > m_size) return nullptr;
    const std::size_t rounded = (size + kAlignment - 1) / kAlignment * kAlignment;
    std::size_t used = m_used.load(std::memory_order_relaxed);
    do {
        if (rounded > m_size - used) return nullptr;
    } while (!m_used.compare_exchange_weak(used, used + rounded, std::memory_order_relaxed));
    return m_base + used;
}
