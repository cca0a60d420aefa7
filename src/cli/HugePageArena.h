#pragma once

#include <atomic>
#include <cstddef>

// Memory for a run's few large buffers, on huge pages where the system gives them: the packed
// word list alone is some 1.5 MB, and taking it in 4 KiB pages, a fault each, cost a tenth of a
// short run. Blocks are handed out one after the other and never reused (a run frees its large
// buffers only at its end); once the arena is full, the caller goes elsewhere.
class HugePageArena {
public:
    explicit HugePageArena(std::size_t size);
    ~HugePageArena();
    HugePageArena(const HugePageArena&) = delete;
    HugePageArena& operator=(const HugePageArena&) = delete;

    // A block of `size` bytes, aligned as operator new aligns, or nullptr when the arena has
    // no room left (or the system gave it no memory at all).
    void* allocate(std::size_t size);
    // Whether `block` is one of the arena's.
    bool owns(const void* block) const {
        const auto* byte = static_cast<const char*>(block);
        return m_base && byte >= m_base && byte < m_base + m_size;
    }

private:
    char* m_mapping = nullptr;  // as mapped: the arena starts at the first huge page in it
    std::size_t m_mapped = 0;
    char* m_base = nullptr;
    std::size_t m_size = 0;
    std::atomic<std::size_t> m_used{0};
};
