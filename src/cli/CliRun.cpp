#include "cli/CliRun.h"

#include "cli/ByteBlock.h"
#include "cli/CliOptions.h"
#include "cli/EncodedWords.h"
#include "cli/IndexDraw.h"
#include "cli/KindWords.h"
#include "cli/SystemRandom.h"
#include "cli/WordSink.h"
#include "core/TextLayout.h"
#include "core/Topics.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

namespace layout = words::layout;
using layout::Layout;

namespace {

// Output leaves in blocks of about this size, so memory stays flat however many words; small
// enough to stay in the cache between filling and writing.
constexpr std::ptrdiff_t kBlock = 1 << 17;

// Hands on every word in turn; returns false when the reader has gone away.
template <typename Pick>
bool writeWords(const EncodedWords& encoded, const CliOptions& options, Pick&& pick,
                WordSink& sink) {
    const EncodedWords::View words = encoded.view();
    ByteBlock block(kBlock + 4096);
    if (options.perLine) {
        // Lines of K words joined by the separator, as a passphrase is written.
        const std::string_view joiner = options.layout == Layout::MultipleLines
                                            ? std::string_view(" ")
                                            : layout::separator(options.layout, options.separator);
        const std::string_view end = layout::lineEnd(options.lineEnd);
        // A line may be longer than a block: the check comes after every word.
        for (std::uint64_t i = 0; i < options.count; ++i) {
            for (std::uint64_t k = 0; k < *options.perLine; ++k) {
                if (k > 0) block.append(joiner);
                block.append(words.word(pick()));
                if (block.size() >= kBlock) {
                    if (!sink.write(block.view())) return false;
                    block.resize(0);
                }
            }
            block.append(end);
        }
        return sink.write(block.view());
    }
    if (options.layout == Layout::MultipleLines) {
        const std::string_view end = layout::lineEnd(options.lineEnd);
        for (std::uint64_t i = 0; i < options.count; ++i) {
            block.appendLine(words.word(pick()), end);
            if (block.size() >= kBlock) {
                if (!sink.write(block.view())) return false;
                block.resize(0);
            }
        }
        return sink.write(block.view());
    }
    // One line: every word is followed by the separator and the last one is cut off again, so
    // the separator after the newest word stays behind when a block leaves.
    const std::string_view separator = layout::separator(options.layout, options.separator);
    for (std::uint64_t i = 0; i < options.count; ++i) {
        layout::appendWord(block, words.word(pick()), separator);
        if (block.size() >= kBlock) {
            const std::ptrdiff_t ready =
                block.size() - static_cast<std::ptrdiff_t>(separator.size());
            if (!sink.write(block.view().substr(0, static_cast<std::size_t>(ready)))) return false;
            block.keepFrom(ready);
        }
    }
    layout::cutSeparator(block, separator.size());
    ByteBlock last(block.size() + 2);
    layout::appendLine(last, block.view(), options.lineEnd);
    return sink.write(last.view());
}

[[noreturn]] void runtimeFailure(const std::string& message) {
    throw CliFailure{CliFailure::Runtime, message};
}

// Draws the words, the first `needed` places of a shuffle when none may come twice.
template <typename Draw>
bool drawWords(const EncodedWords& words, const CliOptions& options, Draw& draw, WordSink& sink) {
    const std::uint32_t n = words.count();
    if (!options.unique)
        return writeWords(
            words, options, [&] { return draw.below(n); }, sink);
    std::vector<std::uint32_t> order(n);
    std::iota(order.begin(), order.end(), 0u);
    std::uint32_t next = 0;
    return writeWords(
        words, options,
        [&] {
            std::swap(order[next], order[next + draw.below(n - next)]);
            return order[next++];
        },
        sink);
}

// log2 of n * (n - 1) * ... * (n - k + 1) when no word may come twice, else of n^k.
double bits(std::uint32_t n, std::uint64_t k, bool unique) {
    if (!unique) return static_cast<double>(k) * std::log2(static_cast<double>(n));
    double sum = 0;
    for (std::uint64_t i = 0; i < k && i < n; ++i) sum += std::log2(static_cast<double>(n - i));
    return sum;
}

std::string availability(std::uint32_t n, const CliOptions& options) {
    const std::uint64_t k = options.perLine.value_or(1);
    const std::string end(layout::lineEnd(options.lineEnd));
    // No choice at all has no strength either.
    const auto figure = [&](std::uint64_t words) {
        if (n == 0 || (options.unique && words > n)) return std::string("0.00");
        char text[64];
        std::snprintf(text, sizeof text, "%.2f", bits(n, words, options.unique));
        return std::string(text);
    };
    return "words: " + std::to_string(n) + end + "bits per word: " + figure(1) + end +
           "bits per line of " + std::to_string(k) + (k == 1 ? " word: " : " words: ") + figure(k) +
           end;
}

// Every topic, a line each: its name, a tab and how many of the passing words it holds.
std::string topicList(const EncodedWords& words, const CliOptions& options) {
    std::string list;
    for (std::size_t i = 0; i < words::topics::kTopicCount; ++i)
        if (words::topics::isTopic(i))
            list += std::string(words::topics::kTopicNames[i]) + '\t' +
                    std::to_string(words.topicCounts()[i]) +
                    std::string(layout::lineEnd(options.lineEnd));
    return list;
}

}  // namespace

int runCli(const CliOptions& options) {
    if (options.senses) {
        const std::string list = senseList(options, databasePath(options));
        WordSink sink(options.output);
        if (sink.write(list)) sink.finish();
        return 0;
    }
    const EncodedWords words = loadWords(options);
    const std::uint32_t n = words.count();
    if (options.listTopics) {
        WordSink sink(options.output);
        if (sink.write(topicList(words, options))) sink.finish();
        return 0;
    }
    if (options.available) {
        WordSink sink(options.output);
        if (sink.write(availability(n, options))) sink.finish();
        return 0;
    }
    const std::uint64_t perLine = options.perLine.value_or(1);
    if (n == 0 && options.count > 0) runtimeFailure("no word matches the chosen options");
    if (options.unique && options.count > n / perLine) {
        const std::string asked =
            options.count > std::numeric_limits<std::uint64_t>::max() / perLine
                ? "more than " + std::to_string(n)
                : std::to_string(options.count * perLine);
        runtimeFailure("--unique: " + asked + " words asked for, only " + std::to_string(n) +
                       " pass the chosen options");
    }

    WordSink sink(options.output);
    bool complete;
    if (options.seed) {
        IndexDraw draw(*options.seed);
        complete = drawWords(words, options, draw, sink);
    } else {
        SystemDraw draw;
        complete = drawWords(words, options, draw, sink);
    }
    // A reader that went away wanted no more: a quiet, successful end.
    if (complete) sink.finish();
    return 0;
}
