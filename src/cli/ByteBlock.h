#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

// A growable run of bytes for the output's hot loop: appending is a bounds check and a copy,
// with no sharing or aliasing checks on every word. It offers what the text layouts need of a
// buffer (append, size, resize).
class ByteBlock {
public:
    explicit ByteBlock(std::ptrdiff_t capacity)
        : m_data(std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(capacity))),
          m_capacity(capacity) {}

    void append(std::string_view bytes) {
        const auto n = static_cast<std::ptrdiff_t>(bytes.size());
        if (m_size + n > m_capacity) grow(m_size + n);
        copy(m_data.get() + m_size, bytes.data(), n);
        m_size += n;
    }
    void append(const char* text) { append(std::string_view(text)); }
    // A word and the line end after it (one or two bytes), with one check for room.
    void appendLine(std::string_view word, std::string_view end) {
        const auto n = static_cast<std::ptrdiff_t>(word.size());
        if (m_size + n + 2 > m_capacity) grow(m_size + n + 2);
        char* to = m_data.get() + m_size;
        copy(to, word.data(), n);
        to[n] = end[0];
        to[n + 1] = end.back();
        m_size += n + static_cast<std::ptrdiff_t>(end.size());
    }
    // Only ever shortens: the bytes after `size` are dropped.
    void resize(std::size_t size) {
        if (static_cast<std::ptrdiff_t>(size) < m_size) m_size = static_cast<std::ptrdiff_t>(size);
    }
    std::ptrdiff_t size() const { return m_size; }
    std::string_view view(std::ptrdiff_t from = 0) const {
        return std::string_view(m_data.get() + from, static_cast<std::size_t>(m_size - from));
    }
    // Keeps only the bytes from `from` on, moved to the front.
    void keepFrom(std::ptrdiff_t from) {
        std::memmove(m_data.get(), m_data.get() + from, static_cast<std::size_t>(m_size - from));
        m_size -= from;
    }

private:
    // A word is a few bytes: two overlapping fixed-size copies stay inside both buffers and
    // compile to plain moves, where a call to memcpy would cost more than the copy.
    static void copy(char* to, const char* from, std::ptrdiff_t n) {
        if (n >= 8 && n <= 16) {
            std::memcpy(to, from, 8);
            std::memcpy(to + n - 8, from + n - 8, 8);
        } else if (n >= 4 && n < 8) {
            std::memcpy(to, from, 4);
            std::memcpy(to + n - 4, from + n - 4, 4);
        } else if (n > 0 && n < 4) {
            to[0] = from[0];
            to[n / 2] = from[n / 2];
            to[n - 1] = from[n - 1];
        } else if (n > 16) {
            std::memcpy(to, from, static_cast<std::size_t>(n));
        }
    }

    void grow(std::ptrdiff_t needed);

    std::unique_ptr<char[]> m_data;
    std::ptrdiff_t m_capacity;
    std::ptrdiff_t m_size = 0;
};
