#include "cli/SystemBytes.h"

#include <sodium.h>
#include <sys/random.h>

#include <cerrno>
#include <cstring>

namespace {

// Blocks up to this size come from the kernel as they are: a short run asks for no more.
constexpr std::size_t kStraight = 4096;

std::string fromKernel(unsigned char* bytes, std::size_t size) {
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

}  // namespace

std::string fillFromSystemRandom(unsigned char* bytes, std::size_t size) {
    if (size <= kStraight) return fromKernel(bytes, size);
    // A larger block is the ChaCha20 stream of a fresh 256-bit key from the kernel: what the
    // kernel itself runs behind getrandom, at a sixth of the cost here, where its ChaCha has no
    // vector code and took a fifth of a long run.
    unsigned char key[randombytes_SEEDBYTES];
    const std::string reason = fromKernel(key, sizeof key);
    if (!reason.empty()) return reason;
    static const bool ready = sodium_init() >= 0;
    if (!ready) return fromKernel(bytes, size);
    randombytes_buf_deterministic(bytes, size, key);
    sodium_memzero(key, sizeof key);
    return {};
}
