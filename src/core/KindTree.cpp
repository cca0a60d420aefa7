#include "core/KindTree.h"

#include <utility>

namespace words::kinds {

std::string packNumbers(std::span<const std::uint32_t> numbers) {
    std::string bytes;
    for (std::uint32_t n : numbers) {
        for (; n >= 0x80; n >>= 7) bytes += static_cast<char>((n & 0x7F) | 0x80);
        bytes += static_cast<char>(n);
    }
    return bytes;
}

std::optional<std::vector<std::uint32_t>> unpackNumbers(std::string_view bytes) {
    std::vector<std::uint32_t> numbers;
    std::uint64_t n = 0;
    int shift = 0;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        n |= std::uint64_t{byte & 0x7Fu} << shift;
        shift += 7;
        if (n > UINT32_MAX || shift > 35) return std::nullopt;
        if (byte & 0x80) continue;
        numbers.push_back(static_cast<std::uint32_t>(n));
        n = 0;
        shift = 0;
    }
    if (shift != 0) return std::nullopt;
    return numbers;
}

std::optional<KindTree> KindTree::fromStored(std::string_view parents, std::string_view names) {
    const auto numbers = unpackNumbers(parents);
    if (!numbers) return std::nullopt;
    KindTree tree;
    for (std::size_t from = 0; from < names.size();) {
        const std::size_t to = std::min(names.find('\n', from), names.size());
        tree.m_names.emplace_back(names.substr(from, to - from));
        from = to + 1;
    }
    for (std::size_t at = 0; at < numbers->size();) {
        const std::size_t count = (*numbers)[at++];
        if (count > numbers->size() - at) return std::nullopt;
        tree.m_parents.emplace_back(numbers->begin() + static_cast<std::ptrdiff_t>(at),
                                    numbers->begin() + static_cast<std::ptrdiff_t>(at + count));
        at += count;
    }
    if (tree.m_parents.size() != tree.m_names.size()) return std::nullopt;
    for (const std::vector<std::uint32_t>& ofOne : tree.m_parents)
        for (const std::uint32_t parent : ofOne)
            if (parent == 0 || parent > tree.size()) return std::nullopt;
    return tree;
}

std::string_view KindTree::name(std::uint32_t sense) const {
    return sense >= 1 && sense <= size() ? std::string_view(m_names[sense - 1])
                                         : std::string_view();
}

std::span<const std::uint32_t> KindTree::parents(std::uint32_t sense) const {
    return sense >= 1 && sense <= size() ? std::span<const std::uint32_t>(m_parents[sense - 1])
                                         : std::span<const std::uint32_t>();
}

std::vector<bool> KindTree::atOrBelow(std::span<const std::uint32_t> asked) const {
    enum State : char { Unknown, Walking, No, Yes };
    std::vector<State> state(size() + 1, Unknown);
    for (const std::uint32_t sense : asked)
        if (sense >= 1 && sense <= size()) state[sense] = Yes;
    // Depth first up from each sense, without recursion: a damaged tree may be deep.
    std::vector<std::pair<std::uint32_t, std::size_t>> path;
    for (std::uint32_t start = 1; start <= size(); ++start) {
        if (state[start] != Unknown) continue;
        state[start] = Walking;
        path.emplace_back(start, 0);
        while (!path.empty()) {
            auto& [sense, next] = path.back();
            const std::vector<std::uint32_t>& parents = m_parents[sense - 1];
            while (next < parents.size() && state[parents[next]] != Unknown &&
                   state[parents[next]] != Yes)
                ++next;
            if (next < parents.size() && state[parents[next]] == Unknown) {
                const std::uint32_t parent = parents[next];
                state[parent] = Walking;
                path.emplace_back(parent, 0);
                continue;
            }
            state[sense] = next < parents.size() ? Yes : No;
            path.pop_back();
        }
    }
    std::vector<bool> marked(size() + 1);
    for (std::uint32_t sense = 1; sense <= size(); ++sense) marked[sense] = state[sense] == Yes;
    return marked;
}

}  // namespace words::kinds
