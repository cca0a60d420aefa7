// The program's large allocations come from an arena on huge pages (cli/HugePageArena.h); the
// others, and whatever the arena has no room for, from the C library as ever. Only the plain
// forms are replaced: the C++ library's array, sized and nothrow forms call them.
#include "cli/HugePageArena.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Below this the C library's own pools serve better; above it are the buffers a run reads its
// words into and writes them from.
constexpr std::size_t kLarge = std::size_t{64} << 10;
// One huge page: the packed copy with its indexes, and the output's block. Each page is
// cleared whole at its first touch, so room reserved and barely used (the 1.5 MB kept for
// the words that pass, in case the whole list does) is better left to the C library.
constexpr std::size_t kArenaSize = std::size_t{2} << 20;

alignas(HugePageArena) unsigned char arenaStorage[sizeof(HugePageArena)];
// Made by the first large allocation and never destroyed: a block may come back after every
// static object is gone.
std::atomic<HugePageArena*> madeArena{nullptr};

void* fromArena(std::size_t size) {
    static HugePageArena* const arena = [] {
        auto* made = ::new (arenaStorage) HugePageArena(kArenaSize);
        madeArena.store(made, std::memory_order_release);
        return made;
    }();
    return arena->allocate(size);
}

}  // namespace

void* operator new(std::size_t size) {
    if (size >= kLarge)
        if (void* block = fromArena(size)) return block;
    for (;;) {
        if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
        const std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
    }
}

void operator delete(void* block) noexcept {
    const HugePageArena* arena = madeArena.load(std::memory_order_acquire);
    if (arena && arena->owns(block)) return;
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    operator delete(block);
}
