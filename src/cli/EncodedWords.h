#pragma once

#include "cli/ByteBlock.h"

#include <cstdint>
#include <string_view>
#include <vector>

struct CliOptions;
namespace words {
class WordPack;
}

// The words that pass the chosen options, in the order of the query's rows, each already in
// its final form (proper case when asked) and encoded once, end to end in one buffer: the draw
// loop then copies bytes and never builds a string per word.
class EncodedWords {
public:
    // Room for the shipped list, so it is read without the buffers moving.
    EncodedWords() : m_bytes(1 << 20) { m_starts.reserve(1 << 17); }
    // Every word of a packed copy as it stands: one copy of the block, not one per word.
    explicit EncodedWords(const words::WordPack& pack);
    std::uint32_t count() const { return static_cast<std::uint32_t>(m_starts.size() - 1); }
    std::string_view word(std::uint32_t i) const {
        return m_bytes.view(m_starts[i]).substr(0, m_starts[i + 1] - m_starts[i]);
    }
    void append(std::string_view word) {
        m_bytes.append(word);
        m_starts.push_back(static_cast<std::uint32_t>(m_bytes.size()));
    }

private:
    ByteBlock m_bytes;
    std::vector<std::uint32_t> m_starts{0};
};

// Reads the word database (read only, as the window does) and keeps the words that pass.
// Throws CliFailure when the database cannot be read.
EncodedWords loadWords(const CliOptions& options);
