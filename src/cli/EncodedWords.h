#pragma once

#include "cli/ByteBlock.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/WordPack.h"

struct CliOptions;

// The words that pass the chosen options, in the order of the query's rows, each already in
// its final form (proper case when asked) and encoded once, end to end in one buffer: the draw
// loop then copies bytes and never builds a string per word.
class EncodedWords {
public:
    // Room for the shipped list, so it is read without the buffers moving.
    EncodedWords() : m_bytes(1 << 20) { m_starts.reserve(1 << 17); }
    // Every word of a packed copy as it stands: the copy's own memory, not a copy of it.
    explicit EncodedWords(words::WordPack pack) : m_bytes(1), m_pack(std::move(pack)) {}
    std::uint32_t count() const {
        return m_pack ? m_pack->count() : static_cast<std::uint32_t>(m_starts.size() - 1);
    }
    // Where the words are, for the draw loop: word i is the bytes from starts[i] to
    // starts[i + 1].
    struct View {
        const char* bytes;
        const std::uint32_t* starts;
        std::string_view word(std::uint32_t i) const {
            return std::string_view(bytes + starts[i], starts[i + 1] - starts[i]);
        }
    };
    View view() const {
        return m_pack ? View{m_pack->allWords().data(), m_pack->starts()}
                      : View{m_bytes.view().data(), m_starts.data()};
    }
    std::string_view word(std::uint32_t i) const { return view().word(i); }
    // How many of the words so far are filed under each topic (core/Topics.h), when counted.
    void countTopics(std::uint64_t topics) {
        for (std::size_t i = 0; topics; ++i, topics >>= 1) m_topicCounts[i] += topics & 1;
    }
    const std::array<std::uint32_t, 64>& topicCounts() const { return m_topicCounts; }
    void append(std::string_view word) {
        m_bytes.append(word);
        m_starts.push_back(static_cast<std::uint32_t>(m_bytes.size()));
    }

private:
    ByteBlock m_bytes;
    std::vector<std::uint32_t> m_starts{0};
    std::optional<words::WordPack> m_pack;
    std::array<std::uint32_t, 64> m_topicCounts{};
};

// The word database a run reads: the one named, else dbWords.mdb beside the program.
std::string databasePath(const CliOptions& options);

// Reads the word database (read only, as the window does) and keeps the words that pass.
// Throws CliFailure when the database cannot be read.
EncodedWords loadWords(const CliOptions& options);
