#pragma once

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

struct sqlite3;
struct sqlite3_value;

// A word of table `words` and what table `word_info` knows of it, as UTF-8 views that hold only
// for the call they are handed to.
struct WordRow {
    QByteArrayView word;
    int level = 0;               // 1 to 5, 0: not known
    QByteArrayView parts;        // comma-separated part names; empty: not known
    std::uint16_t partMask = 0;  // the same as a word_info::Part mask
    QByteArrayView definitions;  // a line per part, '\n'-separated
};

// The word file, read only. One run opens it, runs one query, fetches the whole result (so the
// row count is exact and every row is reachable in constant time) and closes it again.
// Every failure throws StepFailure carrying SQLite's own message.
class WordDatabase {
public:
    WordDatabase() = default;
    ~WordDatabase();
    WordDatabase(const WordDatabase&) = delete;
    WordDatabase& operator=(const WordDatabase&) = delete;

    // For a program that touches databases from one thread only, before it opens any: SQLite
    // then takes no lock on every call.
    static void useFromOneThreadOnly();

    static QString queryAll();
    static QString queryOfLength(const QString& lengthText);

    using RowCallback = void (*)(void* context, sqlite3_value** values);

    // Opens the file for reading. Nothing can be written through this connection.
    void open(const QString& path);
    bool isOpen() const { return m_db != nullptr; }

    // Runs exactly one statement that may only read table `words` and call len(), and keeps
    // the `word` column of every row that holds one (a NULL is no word).
    void query(const QString& sql);
    // The same statement, the same checks, but each row's word is handed to `row` as UTF-8
    // and nothing is kept: for a reader that needs no string per word.
    void forEachRow(const QString& sql, const std::function<void(QByteArrayView)>& row);
    // Every row of table `words` that holds a word, in the order of the window's whole list:
    // non-empty valid UTF-8 text (NULLs, numbers, blobs and broken text in a user's own file are
    // left out). With `withInfo`, each with what `word_info` knows of it (its definitions only
    // when asked for; with a `levelCeiling` above 0, nothing of words above that level); the
    // table must be there (hasWordInfo()).
    void forEachWord(bool withInfo, bool definitions, int levelCeiling,
                     const std::function<void(const WordRow&)>& row);
    // Whether the file has a readable information table.
    bool hasWordInfo() const;
    bool hasResult() const { return m_hasResult; }

    bool empty() const { return m_words.empty(); }
    std::int32_t rowCount() const { return static_cast<std::int32_t>(m_words.size()); }
    // Row r of the result, counting from 1.
    const QString& word(std::int32_t row) const;
    const std::vector<QString>& words() const { return m_words; }

    void closeResult();
    void close();

private:
    // Hands every row of `each` to `row`, inside one step of SQLite. A plain function and its
    // context rather than a std::function: this runs once per word.
    template <typename Row>
    void walk(const QByteArray& each, Row&& row, bool readsInfo) {
        walkRows(
            each,
            [](void* context, sqlite3_value** values) {
                (*static_cast<std::remove_reference_t<Row>*>(context))(values);
            },
            &row, readsInfo);
    }
    void walkRows(const QByteArray& each, RowCallback row, void* context, bool readsInfo);

    sqlite3* m_db = nullptr;
    mutable bool m_readsInfo = false;  // what the authorizer lets through: see WordDatabase.cpp
    bool m_hasResult = false;
    std::vector<QString> m_words;
};
