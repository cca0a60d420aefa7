/*
 * Reads the kind data of the word file: the kind tree stored in kind_tree, each word's packed kind
 * and sense numbers in word_sound, and the sense definitions. askedOf parses a user's "noun.sense"
 * list. KindReader opens its own read-only connection and reads the tree in open(). KindNames
 * borrows a connection it does not close and reads the tree only on the first kindOf() that finds
 * kinds. forEachWord streams all of word_sound through a temporary SQL aggregate in a single step.
 */
#include "core/WordKinds.h"

#include "core/SqliteReading.h"
#include "core/Unicode.h"

#include <sqlite3.h>

namespace words::kinds {

namespace {

std::string_view bytesOf(sqlite3_stmt* statement, int column) {
    // A NULL or zero-length blob gives an empty view, and any view holds only until the statement
    // steps, resets or is finalized.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    return bytes ? std::string_view(
                       bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                 : std::string_view();
}

using sqlite_reading::Statement;

}  // namespace

// Each comma-separated piece is trimmed and split at its last dot: "dog.2, cat.1" gives dog with
// sense 2 and cat with sense 1, and "a.b.3" gives noun "a.b" with sense 3.
std::optional<std::vector<Asked>> askedOf(std::string_view list, std::string& bad) {
    std::vector<Asked> asked;
    while (true) {
        const std::size_t comma = list.find(',');
        const std::string_view piece = unicode::trimmed(list.substr(0, comma));
        Asked one{std::string(piece)};
        const std::size_t dot = piece.rfind('.');
        const std::string_view number =
            dot == std::string_view::npos ? std::string_view() : piece.substr(dot + 1);
        // An empty number after the dot also passes this check but leaves sense 0, so "dog." is
        // rejected below.
        if (dot != std::string_view::npos &&
            number.find_first_not_of("0123456789") == std::string_view::npos) {
            one.noun = std::string(piece.substr(0, dot));
            one.sense = 0;
            // Only the first nine digits are summed, which always fits in 32 bits, and a longer
            // number becomes UINT32_MAX instead of wrapping.
            for (const char digit : number.substr(0, 9))
                one.sense = one.sense * 10 + static_cast<std::uint32_t>(digit - '0');
            if (number.size() > 9) one.sense = UINT32_MAX;
        }
        // Sense 0 (as in "dog.0") or an empty noun (as in ".3") stops the parse, and that piece is
        // copied to `bad`.
        if (one.noun.empty() || one.sense == 0) {
            bad = std::string(piece);
            return std::nullopt;
        }
        asked.push_back(std::move(one));
        if (comma == std::string_view::npos) return asked;
        list.remove_prefix(comma + 1);
    }
}

KindReader::~KindReader() {
    close();
}

namespace {

std::optional<KindTree> readTree(sqlite3* db) {
    const Statement tree(db, "select parents, names from kind_tree");
    // The tree is the first row of kind_tree, with parents read as a blob and names as text, and
    // there is nullopt when the table is absent or has no row.
    if (!tree.statement || sqlite3_step(tree.statement) != SQLITE_ROW) return std::nullopt;
    const auto* names = reinterpret_cast<const char*>(sqlite3_column_text(tree.statement, 1));
    return KindTree::fromStored(
        bytesOf(tree.statement, 0),
        names ? std::string_view(names,
                                 static_cast<std::size_t>(sqlite3_column_bytes(tree.statement, 1)))
              : std::string_view());
}

}  // namespace

bool KindReader::open(const std::string& path) {
    close();
    if (!sqlite_reading::openReadOnly(path, m_db)) return false;
    // This zero-row query prepares only when word_sound has the word, kinds and senses columns.
    // Without them the tree is never read and open() fails.
    const Statement columns(m_db, "select word, kinds, senses from word_sound limit 0");
    if (columns.statement) m_tree = readTree(m_db);
    // Without a tree the connection is closed again, so m_db is null and every query method
    // returns nothing.
    if (!m_tree) close();
    return m_tree.has_value();
}

void KindReader::close() {
    m_tree.reset();
    m_definitions.reset();
    sqlite3_close(m_db);
    m_db = nullptr;
}

std::optional<std::vector<std::uint32_t>> KindReader::numbersOf(const char* column,
                                                                std::string_view word) const {
    if (!m_db) return std::nullopt;
    // `column` is pasted into the SQL text. The callers here pass only "senses" and "kinds".
    const std::string sql = std::string("select ") + column + " from word_sound where word = ?1";
    const Statement query(m_db, sql.c_str());
    if (!query.statement) return std::nullopt;
    sqlite3_bind_text(query.statement, 1, word.data(), static_cast<int>(word.size()),
                      SQLITE_STATIC);
    // A missing row and a column that is not a blob both read as nullopt.
    if (sqlite3_step(query.statement) != SQLITE_ROW ||
        sqlite3_column_type(query.statement, 0) != SQLITE_BLOB)
        return std::nullopt;
    return unpackNumbers(bytesOf(query.statement, 0));
}

std::optional<std::vector<std::uint32_t>> KindReader::sensesOf(std::string_view noun) const {
    auto senses = numbersOf("senses", noun);
    // An empty sense list reads the same as no row.
    if (senses && senses->empty()) return std::nullopt;
    return senses;
}

std::string KindReader::definitionOf(std::uint32_t sense) const {
    if (!m_db || sense == 0) return {};
    // The definitions are read once and kept. A missing table keeps the empty text, so later calls
    // do not query again.
    if (!m_definitions) {
        Statement stored(m_db, "select definitions from kind_tree");
        m_definitions = stored.row() ? stored.text(0) : std::string();
    }
    std::string_view lines = *m_definitions;
    // Sense n is line n, so sense 3 skips two newlines, and a sense past the last line gives the
    // empty text.
    for (std::uint32_t line = 1; line < sense; ++line) {
        const std::size_t end = lines.find('\n');
        if (end == std::string_view::npos) return {};
        lines.remove_prefix(end + 1);
    }
    return std::string(lines.substr(0, lines.find('\n')));
}

std::vector<std::uint32_t> KindReader::kindsOf(std::string_view word) const {
    return numbersOf("kinds", word).value_or(std::vector<std::uint32_t>());
}

namespace {

using EachWord = std::function<void(std::string_view word, std::string_view kinds)>;

std::string_view bytesOf(sqlite3_value* value) {
    const auto* bytes = static_cast<const char*>(sqlite3_value_blob(value));
    // This is the same as the column version but reads a value handed to the SQL function.
    return bytes ? std::string_view(bytes, static_cast<std::size_t>(sqlite3_value_bytes(value)))
                 : std::string_view();
}

// Each row reaches the reader through an aggregate over the query, inside one step of SQLite: a
// step per row would cost about as much again as reading it.
void handOver(sqlite3_context* context, int, sqlite3_value** values) {
    // Only text is a word and only a blob kinds, as everywhere else.
    if (sqlite3_value_type(values[0]) != SQLITE_TEXT) return;
    // Kinds that are not a blob reach the callback as an empty view.
    const auto* word = reinterpret_cast<const char*>(sqlite3_value_text(values[0]));
    (*static_cast<const EachWord*>(sqlite3_user_data(context)))(
        std::string_view(word, static_cast<std::size_t>(sqlite3_value_bytes(values[0]))),
        sqlite3_value_type(values[1]) == SQLITE_BLOB ? bytesOf(values[1]) : std::string_view());
}

void noResult(sqlite3_context* context) {
    // This is the aggregate's final step: the query's one result is NULL, because all the work
    // happened in handOver for each row.
    sqlite3_result_null(context);
}

}  // namespace

void KindReader::forEachWord(const EachWord& each) const {
    if (!m_db) return;
    // Mapped: every row is read where the system keeps the file, not copied page by page.
    sqlite3_exec(m_db, "PRAGMA mmap_size = 1073741824", nullptr, nullptr, nullptr);
    // The callback rides along as user data. handOver reads it back as const, and the cast only
    // fits the API's void*.
    sqlite3_create_function(m_db, "tambrel_each_kind", 2, SQLITE_UTF8, const_cast<EachWord*>(&each),
                            nullptr, handOver, noResult);
    const Statement rows(m_db, "select tambrel_each_kind(word, kinds) from word_sound");
    // An aggregate without GROUP BY yields one row, so this one step feeds every row of word_sound
    // to handOver.
    if (rows.statement) sqlite3_step(rows.statement);
    // The function is unregistered so that no later query on this connection reaches `each` after
    // it is gone.
    sqlite3_create_function(m_db, "tambrel_each_kind", 2, SQLITE_UTF8, nullptr, nullptr, nullptr,
                            nullptr);
}

KindNames::~KindNames() {
    close();
}

void KindNames::open(sqlite3* db) {
    close();
    // The connection is borrowed: close() forgets it but never closes it. A file without
    // word_sound leaves m_kinds null, and kindOf() then returns empty.
    m_db = db;
    if (sqlite3_prepare_v2(db, "select kinds from word_sound where word = ?1", -1, &m_kinds,
                           nullptr) != SQLITE_OK)
        m_kinds = nullptr;
}

void KindNames::close() {
    sqlite3_finalize(m_kinds);
    m_kinds = nullptr;
    m_tree.reset();
    m_treeRead = false;
    m_db = nullptr;
}

std::string KindNames::kindOf(std::string_view word) const {
    if (!m_kinds) return {};
    // The statement is reset before binding as well as after, since binding to a statement still
    // mid-step is refused.
    sqlite3_reset(m_kinds);
    sqlite3_bind_text(m_kinds, 1, word.data(), static_cast<int>(word.size()), SQLITE_STATIC);
    std::optional<std::vector<std::uint32_t>> kinds;
    if (sqlite3_step(m_kinds) == SQLITE_ROW && sqlite3_column_type(m_kinds, 0) == SQLITE_BLOB)
        kinds = unpackNumbers(bytesOf(m_kinds, 0));
    sqlite3_reset(m_kinds);
    if (!kinds || kinds->empty()) return {};
    // The tree is read at most once per open(), even when reading fails. The first kind number is
    // the one named.
    if (!m_treeRead) {
        m_tree = readTree(m_db);
        m_treeRead = true;
    }
    return m_tree ? std::string(m_tree->name(kinds->front())) : std::string();
}

}  // namespace words::kinds
