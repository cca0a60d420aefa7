#pragma once

#include "core/KindTree.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// What kind of thing each word is, from WordNet's tree of nouns. A word's main senses are its
// noun senses that carry a real share of its uses (tools/make_word_kinds.cpp says how that is
// measured); the word is a kind of everything above them. The word database keeps it in two
// columns of table `word_sound` (core/WordDatabase.h), each numbers as packNumbers() stores them:
//
//   kinds  blob  -- what the word's main senses are kinds of: the senses right above them, the
//                -- main one's first
//   senses blob  -- of a noun of WordNet's own, each of its senses in WordNet's order (the most
//                -- frequent first): its number in the tree, 0 for one no listed word is a kind of
//
// and in one row of a table of its own:
//
//   create table kind_tree (
//       parents blob,  -- per sense, from 1 on: how many it is a kind of, then their numbers
//       names   text,  -- per sense a line: its name ("edible fruit")
//       definitions text  -- per sense a line: its definition where a list of a noun's senses
//                         -- needs one ("bass" the instrument), else empty; a file made before
//                         -- it has no such column
//   );
//
// A file without them is a whole word database that knows no kinds.
namespace words::kinds {

// One noun a run asks for: "fruit" (its most frequent sense) or "fruit.2".
struct Asked {
    std::string noun;
    std::uint32_t sense = 1;  // from 1, in WordNet's order
};

// A comma-separated list as typed, blanks around a name not counted; nullopt with the piece at
// fault in `bad` when a name is empty or its sense number is not a whole number from 1.
std::optional<std::vector<Asked>> askedOf(std::string_view list, std::string& bad);

// The kind tables of a word database, read only. Never throws.
class KindReader {
public:
    KindReader() = default;
    ~KindReader();
    KindReader(const KindReader&) = delete;
    KindReader& operator=(const KindReader&) = delete;

    // True when the file (its name in the system's encoding) holds the kind tables, readable.
    bool open(const std::string& path);
    void close();
    const KindTree& tree() const { return *m_tree; }

    // The noun's senses (see `senses` above); nullopt when the list holds no such noun of
    // WordNet's own.
    std::optional<std::vector<std::uint32_t>> sensesOf(std::string_view noun) const;
    // The sense's stored definition; "" when it has none.
    std::string definitionOf(std::uint32_t sense) const;
    // A listed word's kinds, the main one first; none when it has no main sense.
    std::vector<std::uint32_t> kindsOf(std::string_view word) const;
    // Every row's word, with its kinds as stored (none: empty), in the table's order; a word the
    // table holds twice is what its first row says.
    void forEachWord(
        const std::function<void(std::string_view word, std::string_view kinds)>& each) const;

private:
    std::optional<std::vector<std::uint32_t>> numbersOf(const char* column,
                                                        std::string_view word) const;

    sqlite3* m_db = nullptr;
    std::optional<KindTree> m_tree;
    mutable std::optional<std::string> m_definitions;  // read when first asked for
};

// What a listed word is a kind of first of all, for a word's details: the name of the sense right
// above its main sense. It reads on a connection of its owner's; never throws.
class KindNames {
public:
    KindNames() = default;
    ~KindNames();
    KindNames(const KindNames&) = delete;
    KindNames& operator=(const KindNames&) = delete;

    // The tree is read when the first word is asked for.
    void open(sqlite3* db);
    void close();
    // "" when the word is no kind of anything, or the file knows no kinds.
    std::string kindOf(std::string_view word) const;

private:
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_kinds = nullptr;
    mutable std::optional<KindTree> m_tree;
    mutable bool m_treeRead = false;
};

}  // namespace words::kinds
