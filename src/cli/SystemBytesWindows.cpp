#include "cli/SystemBytes.h"

#include <windows.h>
// windows.h first: bcrypt.h needs its types.
#include <bcrypt.h>

#include <cstdio>

std::string fillFromSystemRandom(unsigned char* bytes, std::size_t size) {
    // The system's preferred generator, as CryptGenRandom's successor; the blocks asked for are
    // far below a ULONG.
    const NTSTATUS status =
        BCryptGenRandom(nullptr, bytes, static_cast<ULONG>(size), BCRYPT_USE_SYSTEM_PREFERRED_RNG);
    if (BCRYPT_SUCCESS(status)) return {};
    char reason[48];
    std::snprintf(reason, sizeof reason, "BCryptGenRandom failed (NTSTATUS 0x%08lx)",
                  static_cast<unsigned long>(status));
    return reason;
}
