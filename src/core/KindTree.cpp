/*
 * Reads a stored sense tree into flat arrays and answers per-sense questions on it. fromStored
 * unpacks the parent records and splits the names into lines, rejecting records that disagree with
 * the lines or point outside the tree; name and parents slice by sense number, and atOrBelow
 * inverts the parent links to walk downward.
 */
#include "core/KindTree.h"

#include <utility>

namespace words::kinds {

std::string packNumbers(std::span<const std::uint32_t> numbers) {
    std::string bytes;
    for (std::uint32_t n : numbers) {
        // Low seven bits first, every byte but the last flagged with 0x80: 300 gives 0xAC then
        // 0x02, and anything below 128 takes one byte.
        for (; n >= 0x80; n >>= 7) bytes += static_cast<char>((n & 0x7F) | 0x80);
        bytes += static_cast<char>(n);
    }
    return bytes;
}

std::optional<std::vector<std::uint32_t>> unpackNumbers(std::string_view bytes) {
    std::vector<std::uint32_t> numbers;
    numbers.reserve(bytes.size());
    std::uint64_t n = 0;
    int shift = 0;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        n |= std::uint64_t{byte & 0x7Fu} << shift;
        shift += 7;
        // Five bytes carry 35 bits; a sixth byte, or a value past 32 bits, ends the read as
        // malformed.
        if (n > UINT32_MAX || shift > 35) return std::nullopt;
        if (byte & 0x80) continue;
        numbers.push_back(static_cast<std::uint32_t>(n));
        n = 0;
        shift = 0;
    }
    // A last byte with its high bit set leaves a number open.
    if (shift != 0) return std::nullopt;
    return numbers;
}

std::optional<KindTree> KindTree::fromStored(std::string_view parents, std::string_view names) {
    auto numbers = unpackNumbers(parents);
    if (!numbers || names.size() > UINT32_MAX) return std::nullopt;
    KindTree tree;
    tree.m_names = names;
    // A line a sense, the last one's line break optional.
    tree.m_nameStarts.push_back(0);
    for (std::size_t at = 0; at < names.size(); ++at)
        if (names[at] == '\n') tree.m_nameStarts.push_back(static_cast<std::uint32_t>(at + 1));
    // An unterminated last line gets a start one past the end, as if it had a line break, so
    // name() can always subtract one: "a\nb" gives starts 0, 2, 4 and sense 2 reads one byte from
    // 2.
    if (!names.empty() && names.back() != '\n')
        tree.m_nameStarts.push_back(static_cast<std::uint32_t>(names.size() + 1));
    tree.m_parents.reserve(numbers->size());
    tree.m_parentStarts.push_back(0);
    for (std::size_t at = 0; at < numbers->size();) {
        const std::size_t count = (*numbers)[at++];
        // Checked before reading, so a count larger than what remains cannot run past the numbers.
        if (count > numbers->size() - at) return std::nullopt;
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint32_t parent = (*numbers)[at++];
            // size() already counts the name lines, so a parent may name a sense whose record
            // comes later.
            if (parent == 0 || parent > tree.size()) return std::nullopt;
            tree.m_parents.push_back(parent);
        }
        tree.m_parentStarts.push_back(static_cast<std::uint32_t>(tree.m_parents.size()));
    }
    // One parent record per name line, or the two texts disagree.
    if (tree.m_parentStarts.size() != tree.m_nameStarts.size()) return std::nullopt;
    return tree;
}

std::string_view KindTree::name(std::uint32_t sense) const {
    if (sense < 1 || sense > size()) return {};
    const std::uint32_t from = m_nameStarts[sense - 1];
    return std::string_view(m_names).substr(from, m_nameStarts[sense] - 1 - from);
}

std::span<const std::uint32_t> KindTree::parents(std::uint32_t sense) const {
    if (sense < 1 || sense > size()) return {};
    return std::span<const std::uint32_t>(m_parents).subspan(
        m_parentStarts[sense - 1], m_parentStarts[sense] - m_parentStarts[sense - 1]);
}

std::vector<bool> KindTree::atOrBelow(std::span<const std::uint32_t> asked) const {
    // Down from the asked senses, each sense once: a loop in a damaged tree ends the walk there.
    std::vector<std::uint32_t> childStarts(size() + 2), children(m_parents.size());
    for (const std::uint32_t parent : m_parents) ++childStarts[parent + 1];
    for (std::size_t i = 1; i < childStarts.size(); ++i) childStarts[i] += childStarts[i - 1];
    std::vector<std::uint32_t> next(childStarts.begin(), childStarts.end() - 1);
    for (std::uint32_t sense = 1; sense <= size(); ++sense)
        for (const std::uint32_t parent : parents(sense)) children[next[parent]++] = sense;
    std::vector<bool> marked(size() + 1);
    std::vector<std::uint32_t> waiting;
    for (const std::uint32_t sense : asked)
        if (sense >= 1 && sense <= size() && !marked[sense]) {
            marked[sense] = true;
            waiting.push_back(sense);
        }
    while (!waiting.empty()) {
        const std::uint32_t sense = waiting.back();
        waiting.pop_back();
        for (std::uint32_t i = childStarts[sense]; i < childStarts[sense + 1]; ++i)
            if (!marked[children[i]]) {
                marked[children[i]] = true;
                waiting.push_back(children[i]);
            }
    }
    return marked;
}

}  // namespace words::kinds
