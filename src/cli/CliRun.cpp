#include "cli/CliRun.h"

#include "cli/ByteBlock.h"
#include "cli/CliOptions.h"
#include "cli/EncodedWords.h"
#include "cli/IndexDraw.h"
#include "cli/WordSink.h"
#include "results/TextLayout.h"

#include <numeric>
#include <random>
#include <vector>

using text_layout::Layout;

namespace {

// Output leaves in blocks of about this size, so memory stays flat however many words; small
// enough to stay in the cache between filling and writing.
constexpr qsizetype kBlock = 1 << 17;

std::uint64_t entropySeed() {
    std::random_device device;
    return (std::uint64_t{device()} << 32) ^ device();
}

// Hands on every word in turn; returns false when the reader has gone away.
template <typename Pick>
bool writeWords(const EncodedWords& words, const CliOptions& options, Pick&& pick, WordSink& sink) {
    ByteBlock block(kBlock + 4096);
    if (options.layout == Layout::MultipleLines) {
        for (std::uint64_t i = 0; i < options.count; ++i) {
            text_layout::appendLine(block, words.word(pick()), options.lineEnd);
            if (block.size() >= kBlock) {
                if (!sink.write(block.view())) return false;
                block.chop(block.size());
            }
        }
        return sink.write(block.view());
    }
    // One line: every word is followed by the separator and the last one is cut off again, so
    // the separator after the newest word stays behind when a block leaves.
    const QByteArray separator = text_layout::separator(options.layout, options.separator);
    for (std::uint64_t i = 0; i < options.count; ++i) {
        text_layout::appendWord(block, words.word(pick()), separator);
        if (block.size() >= kBlock) {
            const qsizetype ready = block.size() - separator.size();
            if (!sink.write(block.view().first(ready))) return false;
            block.keepFrom(ready);
        }
    }
    text_layout::cutSeparator(block, separator);
    ByteBlock last(block.size() + 2);
    text_layout::appendLine(last, block.view(), options.lineEnd);
    return sink.write(last.view());
}

[[noreturn]] void runtimeFailure(const QString& message) {
    throw CliFailure{CliFailure::Runtime, message};
}

}  // namespace

int runCli(const CliOptions& options) {
    const EncodedWords words = loadWords(options);
    const std::uint32_t n = words.count();
    if (n == 0 && options.count > 0)
        runtimeFailure(QStringLiteral("no word matches the chosen options"));
    if (options.unique && options.count > n) {
        runtimeFailure(
            QStringLiteral("--unique: %1 words asked for, only %2 pass the chosen options")
                .arg(options.count)
                .arg(n));
    }

    IndexDraw draw(options.seed ? *options.seed : entropySeed());
    WordSink sink(options.output);
    bool complete;
    if (options.unique) {
        // The first `count` places of a shuffle, drawn one at a time.
        std::vector<std::uint32_t> order(n);
        std::iota(order.begin(), order.end(), 0u);
        std::uint32_t next = 0;
        complete = writeWords(
            words, options,
            [&] {
                std::swap(order[next], order[next + draw.below(n - next)]);
                return order[next++];
            },
            sink);
    } else {
        complete = writeWords(
            words, options, [&] { return draw.below(n); }, sink);
    }
    // A reader that went away wanted no more: a quiet, successful end.
    if (complete) sink.finish();
    return 0;
}
