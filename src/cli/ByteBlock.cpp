#include "cli/ByteBlock.h"

// Out of line, so that append() stays small enough to be inlined into the draw loop.
void ByteBlock::grow(std::ptrdiff_t needed) {
    std::ptrdiff_t capacity = m_capacity * 2;
    while (capacity < needed) capacity *= 2;
    auto data = std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(capacity));
    std::memcpy(data.get(), m_data.get(), static_cast<std::size_t>(m_size));
    m_data = std::move(data);
    m_capacity = capacity;
}
