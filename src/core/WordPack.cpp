#include "core/WordPack.h"

#include "core/KindTree.h"
#include "core/SqliteReading.h"
#include "core/Topics.h"
#include "core/WordInfo.h"

#include <sqlite3.h>

#include <bit>
#include <cstring>
#include <map>
#include <utility>

namespace words {

namespace {

using sqlite_reading::Statement;

// An open read-only connection that closes itself.
struct Connection {
    sqlite3* db = nullptr;
    ~Connection() { sqlite3_close(db); }
};

// The triggers of a file by name: their table and statement.
using Triggers = std::map<std::string, std::pair<std::string, std::string>>;

// Every entry of the file's schema but the copy's own table, as one text; its triggers go to
// `triggers` when asked for. One walk of sqlite_master serves both of the reader's checks.
std::string readSchema(sqlite3* db, Triggers* triggers) {
    Statement schema(db,
                     "select type, name, tbl_name, sql from sqlite_master where name <> "
                     "'word_pack' order by type, name");
    std::string all;
    while (schema.row()) {
        for (int column = 0; column < 4; ++column) all += schema.text(column) + '\x1f';
        all += '\n';
        if (triggers && schema.text(0) == "trigger")
            (*triggers)[schema.text(1)] = {schema.text(2), schema.text(3)};
    }
    return all;
}

// Every trigger the copy relies on is there, on its table, as it was written.
bool triggersHold(const Triggers& triggers, bool withWordInfo, bool withSounds, bool withSpellings,
                  bool withKinds) {
    for (const pack::Trigger& wanted :
         pack::triggers(withWordInfo, withSounds, withSpellings, withKinds)) {
        const auto found = triggers.find(wanted.name);
        if (found == triggers.end() || found->second.first != wanted.table ||
            found->second.second != wanted.sql)
            return false;
    }
    return true;
}

// A blob read straight into memory of our own: SQLite reads its pages from the file into it
// without filling its page cache first. `place(size)` makes room and says where (nullptr: the
// size will not do).
template <typename Place>
bool readBlob(sqlite3* db, const char* column, sqlite3_int64 rowid, Place&& place) {
    sqlite3_blob* blob = nullptr;
    if (sqlite3_blob_open(db, "main", "word_pack", column, rowid, 0, &blob) != SQLITE_OK) {
        sqlite3_blob_close(blob);
        return false;
    }
    const int size = sqlite3_blob_bytes(blob);
    char* into = place(static_cast<std::size_t>(size));
    const bool read = into && sqlite3_blob_read(blob, into, size, 0) == SQLITE_OK;
    sqlite3_blob_close(blob);
    return read;
}

bool readBlob(sqlite3* db, const char* column, sqlite3_int64 rowid, std::string& into) {
    return readBlob(db, column, rowid, [&into](std::size_t size) {
        into.resize(size);
        return into.data();
    });
}

}  // namespace

std::optional<WordPack> WordPack::fromBlobs(std::string words, std::string_view ends,
                                            std::string levels, std::string parts, bool withInfo,
                                            std::string sounds, std::string topics,
                                            std::string spellings) {
    const std::size_t n = levels.size();
    if (ends.size() != 4 * n || parts.size() != 2 * n) return std::nullopt;
    WordPack pack;
    pack.m_withInfo = withInfo;
    pack.m_words = std::move(words);
    pack.m_starts.resize(n + 1);
    const auto* bytes = reinterpret_cast<const unsigned char*>(ends.data());
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char* p = bytes + 4 * i;
        pack.m_starts[i + 1] = std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 |
                               std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
    }
    pack.m_levels = std::move(levels);
    pack.m_parts = std::move(parts);
    pack.m_withSounds = !sounds.empty() || !topics.empty();
    pack.m_sounds = std::move(sounds);
    pack.m_topics = std::move(topics);
    pack.m_spellings = std::move(spellings);
    if ((pack.m_withSounds && (!pack.indexSounds() || !pack.indexTopics())) ||
        !pack.holdsTogether())
        return std::nullopt;
    return pack;
}

bool WordPack::indexSounds() {
    m_soundStarts.assign(1, 0);
    m_soundStarts.reserve(std::size_t{count()} + 1);
    for (std::size_t at = 0; (at = m_sounds.find('\n', at)) != std::string::npos;)
        m_soundStarts.push_back(static_cast<std::uint32_t>(++at));
    return m_soundStarts.size() == std::size_t{count()} + 1 &&
           m_soundStarts.back() == m_sounds.size() && m_sounds.size() <= UINT32_MAX;
}

bool WordPack::indexTopics() {
    if (m_topics.size() < 2) return false;
    const auto* bytes = reinterpret_cast<const unsigned char*>(m_topics.data());
    const std::size_t sets = bytes[0] | bytes[1] << 8;
    if (m_topics.size() != 2 + 8 * sets + 2 * std::size_t{count()}) return false;
    m_topicSets.assign(sets, 0);
    for (std::size_t s = 0; s < sets; ++s)
        for (int b = 7; b >= 0; --b)
            m_topicSets[s] = m_topicSets[s] << 8 | bytes[2 + 8 * s + static_cast<std::size_t>(b)];
    // No set names a topic WordNet does not have, and every word's set is one of them.
    // A copy that fails here is thrown away whole.
    for (const std::uint64_t set : m_topicSets)
        if (set >> topics::kTopicCount != 0) return false;
    for (std::size_t i = 0; i < count(); ++i) {
        const unsigned char* p = bytes + 2 + 8 * sets + 2 * i;
        if (static_cast<std::size_t>(p[0] | p[1] << 8) >= sets) return false;
    }
    return true;
}

std::optional<std::uint32_t> WordPack::find(std::string_view word) const {
    for (std::uint32_t i = 0; i < count(); ++i)
        if (m_starts[i + 1] - m_starts[i] == word.size() && this->word(i) == word) return i;
    return std::nullopt;
}

void WordPack::keepSpelling(spelling::Spelling spelling) {
    const std::uint8_t wanted = bit(spelling);
    std::uint32_t kept = 0, end = 0;
    for (std::uint32_t i = 0; i < count(); ++i) {
        if (!(spellings(i) & wanted)) continue;
        const std::uint32_t from = m_starts[i], size = m_starts[i + 1] - from;
        // American words are the copy's first: nothing moves for them.
        if (from != end) std::memmove(m_words.data() + end, m_words.data() + from, size);
        end += size;
        m_starts[++kept] = end;
        if (!m_levels.empty()) m_levels[kept - 1] = m_levels[i];
        if (!m_parts.empty()) m_parts.replace(2 * (kept - 1), 2, m_parts, 2 * std::size_t{i}, 2);
        if (!m_spellings.empty()) m_spellings[kept - 1] = m_spellings[i];
    }
    m_starts.resize(kept + 1);
    m_words.resize(end);
    for (std::string* perWord : {&m_levels, &m_spellings})
        if (!perWord->empty()) perWord->resize(kept);
    if (!m_parts.empty()) m_parts.resize(2 * std::size_t{kept});
    m_soundStarts.clear();
    m_sounds.clear();
    m_topics.clear();
    m_topicSets.clear();
    m_withSounds = false;
    m_kinds.clear();
    m_withKinds = false;
}

template <typename Each>
bool WordPack::forEachKind(Each&& each) const {
    const auto numbers = kinds::unpackNumbers(m_kinds);
    if (!numbers) return false;
    std::uint64_t previous = 0;
    for (std::size_t at = 0; at < numbers->size();) {
        const std::uint32_t sense = (*numbers)[at++];
        if (sense <= previous || at == numbers->size()) return false;
        previous = sense;
        const std::uint32_t words = (*numbers)[at++];
        if (words > numbers->size() - at) return false;
        std::uint64_t word = 0;
        for (std::uint32_t i = 0; i < words; ++i) {
            word += (*numbers)[at++];
            if (word >= count() || (i > 0 && (*numbers)[at - 1] == 0)) return false;
            each(sense, static_cast<std::uint32_t>(word));
        }
    }
    return true;
}

std::vector<bool> WordPack::ofKinds(const std::vector<bool>& marked) const {
    std::vector<bool> passes(count());
    forEachKind([&](std::uint32_t sense, std::uint32_t word) {
        if (sense < marked.size() && marked[sense]) passes[word] = true;
    });
    return passes;
}

bool WordPack::holdsTogether() const {
    const std::size_t n = count();
    const bool arrays = !m_levels.empty() || !m_parts.empty();
    if ((arrays && (m_levels.size() != n || m_parts.size() != 2 * n)) ||
        m_words.size() > UINT32_MAX || (!m_spellings.empty() && m_spellings.size() != n))
        return false;
    // American words come first, and nothing names a spelling that does not exist.
    bool american = true;
    for (std::size_t i = 0; i < m_spellings.size(); ++i) {
        const auto mask = static_cast<std::uint8_t>(m_spellings[i]);
        const bool isAmerican = mask & bit(spelling::Spelling::American);
        if (mask > spelling::kEverySpelling || (isAmerican && !american)) return false;
        american = isAmerican;
    }
    std::uint32_t previous = 0;
    for (std::uint32_t i = 0; i < n; ++i) {
        // Every word has at least one byte and lies inside the words; nothing names a level or
        // a part of speech that does not exist.
        const std::uint32_t next = m_starts[i + 1];
        if (next <= previous || next > m_words.size() || level(i) > info::kHighestLevel ||
            parts(i) >= 1u << info::kPartCount)
            return false;
        previous = next;
    }
    return previous == m_words.size();
}

}  // namespace words

namespace words::pack {

const std::vector<Trigger>& triggers(bool withWordInfo, bool withSounds, bool withSpellings,
                                     bool withKinds) {
#define TAMBREL_PACK_TRIGGER(table, change)                                            \
    Trigger {                                                                          \
        "word_pack_" table "_" change, table,                                          \
            "CREATE TRIGGER word_pack_" table "_" change " AFTER " change " ON " table \
            " BEGIN DELETE FROM word_pack; END"                                        \
    }
#define TAMBREL_PACK_TRIGGERS(table)                                              \
    TAMBREL_PACK_TRIGGER(table, "INSERT"), TAMBREL_PACK_TRIGGER(table, "UPDATE"), \
        TAMBREL_PACK_TRIGGER(table, "DELETE")
    // Three a table: the words, then each table the copy was made with.
    static const std::vector<Trigger> all{
        TAMBREL_PACK_TRIGGERS("words"),      TAMBREL_PACK_TRIGGERS("word_info"),
        TAMBREL_PACK_TRIGGERS("word_sound"), TAMBREL_PACK_TRIGGERS("word_spellings"),
        TAMBREL_PACK_TRIGGERS("kind_tree"),
    };
#undef TAMBREL_PACK_TRIGGER
#undef TAMBREL_PACK_TRIGGERS
    static const auto sets = [] {
        std::vector<std::vector<Trigger>> sets(16);
        for (unsigned flags = 0; flags < 16; ++flags)
            for (std::size_t table = 0; table < 5; ++table)
                if (table == 0 || flags & 1u << (table - 1))
                    sets[flags].insert(sets[flags].end(), all.begin() + 3 * table,
                                       all.begin() + 3 * table + 3);
        return sets;
    }();
    return sets[unsigned{withWordInfo} | unsigned{withSounds} << 1 | unsigned{withSpellings} << 2 |
                unsigned{withKinds} << 3];
}

std::string schemaOf(sqlite3* db) {
    return readSchema(db, nullptr);
}

std::optional<WordPack> read(const std::string& path, Reading reading) {
    Connection connection;
    if (!sqlite_reading::openReadOnly(path, connection.db)) return std::nullopt;
    // The file mapped into memory: the blobs are copied from the system's own cache straight
    // into ours, and counting the rows and finding where a blob begins read only the pages'
    // headers, where reading the pages would copy each one whole. Pages outside the mapping
    // (none, below 1 GiB) pass through a page cache of one page.
    sqlite3_exec(connection.db, "PRAGMA cache_size = 1; PRAGMA mmap_size = 1073741824", nullptr,
                 nullptr, nullptr);
    Statement stored(connection.db,
                     "select version, rows, schema, info, rowid, sound, spelling, kind from "
                     "word_pack");
    if (!stored.row() || sqlite3_column_int64(stored.statement, 0) != kVersion) return std::nullopt;
    WordPack pack;
    pack.m_withInfo = sqlite3_column_int64(stored.statement, 3) != 0;
    pack.m_withSounds = sqlite3_column_int64(stored.statement, 5) != 0;
    const bool withSpellings = sqlite3_column_int64(stored.statement, 6) != 0;
    const bool withKinds = sqlite3_column_int64(stored.statement, 7) != 0;
    // Nothing has changed the words, their information or the schema since the copy was made.
    Statement rows(connection.db, "select count(*) from words");
    Triggers triggers;
    if (readSchema(connection.db, &triggers) != stored.text(2) ||
        !triggersHold(triggers, pack.m_withInfo, pack.m_withSounds, withSpellings, withKinds) ||
        !rows.row() ||
        sqlite3_column_int64(rows.statement, 0) != sqlite3_column_int64(stored.statement, 1))
        return std::nullopt;
    const sqlite3_int64 rowid = sqlite3_column_int64(stored.statement, 4);
    // The ends go straight into place after the leading 0: they are stored little-endian.
    const auto ends = [&pack](std::size_t size) -> char* {
        if (size % 4 != 0) return nullptr;
        pack.m_starts.resize(size / 4 + 1);
        return reinterpret_cast<char*>(pack.m_starts.data() + 1);
    };
    if (!readBlob(connection.db, "words", rowid, pack.m_words) ||
        !readBlob(connection.db, "ends", rowid, ends))
        return std::nullopt;
    if constexpr (std::endian::native != std::endian::little) {
        for (std::uint32_t& end : pack.m_starts) {
            const auto* p = reinterpret_cast<const unsigned char*>(&end);
            end = std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
                  std::uint32_t{p[3]} << 24;
        }
    }
    if (reading.information && (!readBlob(connection.db, "levels", rowid, pack.m_levels) ||
                                !readBlob(connection.db, "parts", rowid, pack.m_parts) ||
                                pack.m_levels.size() != pack.count()))
        return std::nullopt;
    if (withSpellings && (!readBlob(connection.db, "spellings", rowid, pack.m_spellings) ||
                          pack.m_spellings.size() != pack.count()))
        return std::nullopt;
    if (reading.sounds && pack.m_withSounds &&
        (!readBlob(connection.db, "sounds", rowid, pack.m_sounds) || !pack.indexSounds() ||
         (reading.topics &&
          (!readBlob(connection.db, "topics", rowid, pack.m_topics) || !pack.indexTopics()))))
        return std::nullopt;
    // Kinds it was made with, read only when asked for: a copy without them knows none.
    pack.m_withKinds = reading.kinds && withKinds;
    if (pack.m_withKinds && (!readBlob(connection.db, "kinds", rowid, pack.m_kinds) ||
                             !pack.forEachKind([](std::uint32_t, std::uint32_t) {})))
        return std::nullopt;
    if (!pack.holdsTogether()) return std::nullopt;
    // Exactly one copy.
    if (stored.row()) return std::nullopt;
    return pack;
}

}  // namespace words::pack
