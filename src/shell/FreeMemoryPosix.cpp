#include "shell/FreeMemory.h"

// Included first: it is what defines __GLIBC__.
#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
// The address checker keeps freed blocks in a quarantine of its own, which the C library's
// trim never sees.
extern "C" void __sanitizer_purge_allocator();
#endif

void giveBackFreeMemory() {
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_purge_allocator();
#elif defined(__GLIBC__)
    // Zero: keep no pad at the heap's top; free pages inside the heap are released as well.
    malloc_trim(0);
#endif
}
