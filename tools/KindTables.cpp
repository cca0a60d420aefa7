/*
 * Loads kind data into the word database inside one transaction. fillKinds adds the kinds and
 * senses columns to word_sound and creates kind_tree. It reads the senses stream into a packed
 * parent list plus newline-joined names and definitions, stored as one kind_tree row. It then
 * updates word_sound per word from the kinds stream, and finally copies kinds from American
 * spellings. Step wraps a prepared statement whose ok flag, once false, stays false, since later
 * runs are skipped.
 */
#include "KindTables.h"

#include "core/KindTree.h"

#include <sqlite3.h>

#include <sstream>
#include <vector>

namespace {

// getline yields no field for an empty line or after a final tab, so "a\t" gives just {"a"}.
std::vector<std::string> fieldsOf(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
    return fields;
}

// Stops at the first token that is not a number: "3 7 x 9" gives {3, 7}.
std::vector<std::uint32_t> numbersOf(const std::string& text) {
    std::vector<std::uint32_t> numbers;
    std::istringstream in(text);
    for (std::uint32_t n = 0; in >> n;) numbers.push_back(n);
    return numbers;
}

class Step {
public:
    // On a failed prepare m_ok is false, so run never touches the null statement.
    Step(sqlite3* db, const char* sql) : m_db(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr) != SQLITE_OK) m_ok = false;
    }
    ~Step() { sqlite3_finalize(m_statement); }
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;
    bool ok() const { return m_ok; }
    // Binds each in order (the first as text, the others as blobs; an empty one as NULL) and runs
    // the statement.
    void run(std::initializer_list<std::string_view> values) {
        if (!m_ok) return;
        int column = 1;
        for (const std::string_view value : values) {
            // SQLITE_STATIC means sqlite keeps pointers, not copies, so the caller's strings must
            // stay alive through the sqlite3_step inside this call.
            if (value.empty())
                sqlite3_bind_null(m_statement, column);
            else if (column > 1)
                sqlite3_bind_blob(m_statement, column, value.data(), static_cast<int>(value.size()),
                                  SQLITE_STATIC);
            else
                sqlite3_bind_text(m_statement, column, value.data(), static_cast<int>(value.size()),
                                  SQLITE_STATIC);
            ++column;
        }
        m_ok = sqlite3_step(m_statement) == SQLITE_DONE;
        // Reset lets the same statement run again with new bindings.
        sqlite3_reset(m_statement);
    }
    std::string error() const { return sqlite3_errmsg(m_db); }

private:
    sqlite3* m_db;
    sqlite3_stmt* m_statement = nullptr;
    bool m_ok = true;
};

bool exec(sqlite3* db, const char* sql, std::string& error) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    error = sqlite3_errmsg(db);
    return false;
}

}  // namespace

bool fillKinds(sqlite3* db, std::istream& senses, std::istream& kinds, std::string& error) {
    namespace k = words::kinds;
    if (!exec(db,
              "BEGIN; ALTER TABLE word_sound ADD COLUMN kinds BLOB; ALTER TABLE word_sound ADD "
              "COLUMN senses BLOB; CREATE TABLE kind_tree (parents BLOB, names TEXT, definitions "
              "TEXT);",
              error))
        return false;
    // number TAB name TAB parents [TAB definition], the numbers in order from 1.
    std::vector<std::uint32_t> parents;
    std::string names, definitions;
    std::uint32_t expected = 1;
    for (std::string line; std::getline(senses, line); ++expected) {
        const std::vector<std::string> f = fieldsOf(line);
        // The first field must be exactly the next number; a gap, a repeat or extra text rejects
        // the whole file.
        if (f.size() < 2 || numbersOf(f[0]) != std::vector<std::uint32_t>{expected}) {
            error = "kind senses out of order at '" + line + "'";
            return false;
        }
        const std::vector<std::uint32_t> above = numbersOf(f.size() > 2 ? f[2] : "");
        // Each kind stores its parent count, then the parents: "4\tdog\t2 3" appends 2, 2, 3.
        parents.push_back(static_cast<std::uint32_t>(above.size()));
        parents.insert(parents.end(), above.begin(), above.end());
        // Line n of names and of definitions belongs to kind n; a missing definition still adds an
        // empty line to keep the count.
        names += f[1] + '\n';
        definitions += (f.size() > 3 ? f[3] : std::string()) + '\n';
    }
    Step tree(db, "INSERT INTO kind_tree (names, parents) VALUES (?1, ?2)");
    tree.run({names, k::packNumbers(parents)});
    // The update has no WHERE clause; it targets the single row inserted just above.
    Step told(db, "UPDATE kind_tree SET definitions = ?1");
    told.run({definitions});
    if (!tree.ok() || !told.ok()) {
        error = tree.error();
        return false;
    }
    // word TAB kinds TAB senses.
    Step word(db, "UPDATE word_sound SET kinds = ?2, senses = ?3 WHERE word = ?1");
    // A word missing from word_sound still steps to SQLITE_DONE and changes no row. The loop stops
    // at the first failing update.
    for (std::string line; word.ok() && std::getline(kinds, line);) {
        const std::vector<std::string> f = fieldsOf(line);
        // Blank lines are skipped.
        if (f.empty()) continue;
        word.run({f[0], k::packNumbers(numbersOf(f.size() > 1 ? f[1] : "")),
                  k::packNumbers(numbersOf(f.size() > 2 ? f[2] : ""))});
    }
    if (!word.ok()) {
        error = word.error();
        return false;
    }
    // "colour" is the kind "color" is, and a noun with its senses.
    const bool spellings = sqlite3_exec(db, "SELECT 1 FROM word_spellings LIMIT 0", nullptr,
                                        nullptr, nullptr) == SQLITE_OK;
    // Only spellings that name an American form and are not themselves in `words` take that form's
    // kinds and senses.
    return (!spellings ||
            exec(db,
                 "UPDATE word_sound SET (kinds, senses) = (SELECT a.kinds, a.senses FROM "
                 "word_spellings s JOIN word_sound a ON a.word = s.american WHERE s.word = "
                 "word_sound.word) WHERE word IN (SELECT word FROM word_spellings WHERE american "
                 "IS NOT NULL) AND word NOT IN (SELECT word FROM words WHERE word IS NOT NULL);",
                 error)) &&
           exec(db, "COMMIT;", error);
}
