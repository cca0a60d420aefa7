#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace words {

// Words end to end in one UTF-8 block, with where each one ends: a whole query's result in two
// allocations, each word a view into the block in constant time. A string per word would cost
// an allocation and a header for a few bytes of text.
class WordBlock {
public:
    WordBlock() = default;
    WordBlock(std::initializer_list<std::string_view> words) {
        for (const std::string_view word : words) append(word);
    }

    void append(std::string_view word) {
        m_bytes.append(word);
        m_ends.push_back(m_bytes.size());
    }

    std::size_t size() const { return m_ends.size(); }
    bool empty() const { return m_ends.empty(); }
    // Word i, counting from 0; valid while the block lives and is not appended to.
    std::string_view operator[](std::size_t i) const {
        const std::size_t from = i == 0 ? 0 : m_ends[i - 1];
        return std::string_view(m_bytes).substr(from, m_ends[i] - from);
    }

    // Empties the block and keeps its memory for the words to come.
    void clear() {
        m_bytes.clear();
        m_ends.clear();
    }
    // Empties the block and gives its memory back.
    void release() {
        // Swapped, not assigned: the C++ library may keep a string's buffer when it is assigned
        // an empty string, and GCC's does.
        std::string().swap(m_bytes);
        std::vector<std::size_t>().swap(m_ends);
    }

private:
    std::string m_bytes;
    std::vector<std::size_t> m_ends;
};

}  // namespace words
