#pragma once

#include <QByteArrayView>

#include <cstring>
#include <memory>

// A growable run of bytes for the output's hot loop: appending is a bounds check and a copy,
// with none of QByteArray's sharing and aliasing checks on every word. It offers what the text
// layouts need of a buffer (append, isEmpty, chop).
class ByteBlock {
public:
    explicit ByteBlock(qsizetype capacity)
        : m_data(std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(capacity))),
          m_capacity(capacity) {}

    void append(QByteArrayView bytes) {
        if (m_size + bytes.size() > m_capacity) grow(m_size + bytes.size());
        std::memcpy(m_data.get() + m_size, bytes.data(), static_cast<std::size_t>(bytes.size()));
        m_size += bytes.size();
    }
    bool isEmpty() const { return m_size == 0; }
    void chop(qsizetype n) { m_size = n < m_size ? m_size - n : 0; }
    qsizetype size() const { return m_size; }
    QByteArrayView view(qsizetype from = 0) const {
        return QByteArrayView(m_data.get() + from, m_size - from);
    }
    // Keeps only the bytes from `from` on, moved to the front.
    void keepFrom(qsizetype from) {
        std::memmove(m_data.get(), m_data.get() + from, static_cast<std::size_t>(m_size - from));
        m_size -= from;
    }

private:
    void grow(qsizetype needed) {
        qsizetype capacity = m_capacity * 2;
        while (capacity < needed) capacity *= 2;
        auto data = std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(capacity));
        std::memcpy(data.get(), m_data.get(), static_cast<std::size_t>(m_size));
        m_data = std::move(data);
        m_capacity = capacity;
    }

    std::unique_ptr<char[]> m_data;
    qsizetype m_capacity;
    qsizetype m_size = 0;
};
