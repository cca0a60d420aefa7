// Any bytes as the four blobs of a packed word list: a copy that does not hold together must be
// refused, and one that is taken must serve only words that lie inside what was stored.
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "core/WordInfo.h"
#include "core/WordPack.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input(data, size);
    const QByteArray words = input.bytes(0);
    const auto blob = [&input](int i) { return input.bytes(i).toStdString(); };
    const auto pack = words::WordPack::fromBlobs(words.toStdString(), blob(1), blob(2), blob(3));
    if (!pack) return 0;
    // Taken: the words tile the stored bytes exactly, in order, none empty.
    std::size_t at = 0;
    const std::string stored = words.toStdString();
    for (std::uint32_t i = 0; i < pack->count(); ++i) {
        const std::string_view word = pack->word(i);
        FUZZ_CHECK(!word.empty() && word == std::string_view(stored).substr(at, word.size()));
        FUZZ_CHECK(pack->level(i) <= words::info::kHighestLevel);
        FUZZ_CHECK(pack->parts(i) < 1u << words::info::kPartCount);
        at += word.size();
    }
    FUZZ_CHECK(at == stored.size());
    return 0;
}
