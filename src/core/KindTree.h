#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The part of WordNet's tree of nouns that lies above some listed word's main sense: every such
// sense by its number (from 1), with the senses it is a kind or an instance of and its name.
namespace words::kinds {

// Numbers of 7 bits a byte, the high bit set on every byte but a number's last (LEB128): most of
// a word's numbers take two bytes, a sense no listed word is a kind of one.
std::string packNumbers(std::span<const std::uint32_t> numbers);
// nullopt when the bytes end inside a number or hold one above 32 bits.
std::optional<std::vector<std::uint32_t>> unpackNumbers(std::string_view bytes);

class KindTree {
public:
    // As stored (core/WordKinds.h): per sense its parents' count, then their numbers; per sense a
    // line with its name. nullopt when the two do not hold together or name a sense beyond them.
    static std::optional<KindTree> fromStored(std::string_view parents, std::string_view names);

    std::uint32_t size() const { return static_cast<std::uint32_t>(m_nameStarts.size() - 1); }
    // "" and none for a sense the tree does not hold.
    std::string_view name(std::uint32_t sense) const;
    std::span<const std::uint32_t> parents(std::uint32_t sense) const;
    // Marks (by number) each of `asked` and every sense below one of them, however far: a word
    // is a kind of an asked sense when one of its kinds is marked.
    std::vector<bool> atOrBelow(std::span<const std::uint32_t> asked) const;

private:
    // Flat, as a run reads the whole tree: sense n's name is m_names from m_nameStarts[n - 1] to
    // the next start (less its line break), its parents m_parents from m_parentStarts[n - 1].
    std::string m_names;
    std::vector<std::uint32_t> m_nameStarts;
    std::vector<std::uint32_t> m_parents;
    std::vector<std::uint32_t> m_parentStarts;
};

}  // namespace words::kinds
