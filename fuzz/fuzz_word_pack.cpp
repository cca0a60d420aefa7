// Any bytes as the four blobs of a packed word list: a copy that does not hold together must be
// refused, and one that is taken must serve only words that lie inside what was stored.
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "generation/WordInfo.h"
#include "generation/WordPack.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input(data, size);
    const QByteArray words = input.bytes(0);
    const auto pack = WordPack::fromBlobs(words, input.bytes(1), input.bytes(2), input.bytes(3));
    if (!pack) return 0;
    // Taken: the words tile the stored bytes exactly, in order, none empty.
    qsizetype at = 0;
    for (std::uint32_t i = 0; i < pack->count(); ++i) {
        const QByteArrayView word = pack->word(i);
        FUZZ_CHECK(!word.isEmpty() && word == QByteArrayView(words).sliced(at, word.size()));
        FUZZ_CHECK(pack->level(i) <= word_info::kHighestLevel);
        FUZZ_CHECK(pack->parts(i) < 1u << word_info::partNames().size());
        at += word.size();
    }
    FUZZ_CHECK(at == words.size());
    return 0;
}
