#pragma once

#include "core/WordDatabase.h"
#include "core/WordInfo.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace words {

// Table `word_info` in memory, in the order of its words: the listed words then find theirs by
// walking along with them, without an index lookup per word (which would cost three times the
// whole read of the list).
class InfoTable {
public:
    InfoTable() { m_bytes.reserve(1 << 20); }

    void add(std::string_view word, int level, std::string_view parts,
             std::string_view definitions) {
        m_entries.push_back(
            {piece(word), level, info::maskOfStored(parts), piece(parts), piece(definitions)});
    }
    // Puts the entries in byte order, should the table's own order be another (a collation).
    void sort() {
        const auto less = [this](const Entry& a, const Entry& b) {
            return view(a.word) < view(b.word);
        };
        if (!std::is_sorted(m_entries.begin(), m_entries.end(), less))
            std::sort(m_entries.begin(), m_entries.end(), less);
    }
    // What is known of `row.word`; nothing when the table does not hold it.
    void fill(WordRow& row) {
        const std::string_view word = row.word;
        const auto end = m_entries.end();
        auto at = m_entries.begin() + static_cast<std::ptrdiff_t>(m_next);
        // Every entry before `at` is below the last word asked for; unless it is also below this
        // one, the search starts over.
        if (m_next > 0 && !(view((at - 1)->word) < word)) at = m_entries.begin();
        // A few steps find the next word of a list in order; a search, any other.
        for (int step = 0; at != end && view(at->word) < word; ++at, ++step) {
            if (step == 4) {
                at = std::lower_bound(at, end, word, [this](const Entry& e, std::string_view w) {
                    return view(e.word) < w;
                });
                break;
            }
        }
        m_next = static_cast<std::size_t>(at - m_entries.begin());
        if (at == end || view(at->word) != word) return;
        row.level = at->level;
        row.partMask = at->partMask;
        row.parts = view(at->parts);
        row.definitions = view(at->definitions);
    }

private:
    struct Piece {
        std::size_t from, size;
    };
    struct Entry {
        Piece word;
        int level;
        std::uint16_t partMask;
        Piece parts, definitions;
    };
    Piece piece(std::string_view text) {
        const Piece p{m_bytes.size(), static_cast<std::size_t>(text.size())};
        m_bytes.append(text.data(), p.size);
        return p;
    }
    std::string_view view(Piece p) const {
        return std::string_view(m_bytes).substr(p.from, p.size);
    }

    std::string m_bytes;  // the texts of all entries, end to end
    std::vector<Entry> m_entries;
    std::size_t m_next = 0;  // where the search for the next word starts
};

}  // namespace words
