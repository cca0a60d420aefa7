#pragma once

#include "core/WordDatabase.h"

#include <QString>

#include <cstdint>
#include <vector>

// The window's side of the word file (core/WordDatabase.h): one run opens it, runs one query,
// fetches the whole result as QStrings (so the row count is exact and every row is reachable in
// constant time) and closes it again. Every failure throws StepFailure carrying SQLite's own
// message.
class WordDatabase {
public:
    static void useFromOneThreadOnly() { words::WordDatabase::useFromOneThreadOnly(); }

    static QString queryAll();
    static QString queryOfLength(const QString& lengthText);

    // Opens the file for reading. Nothing can be written through this connection.
    void open(const QString& path);
    bool isOpen() const { return m_database.isOpen(); }

    // Runs exactly one statement that may only read table `words` and call len(), and keeps
    // the `word` column of every row that holds one (a NULL is no word).
    void query(const QString& sql);
    // Whether the file has a readable information table.
    bool hasWordInfo() const { return m_database.hasWordInfo(); }
    bool hasResult() const { return m_hasResult; }

    bool empty() const { return m_words.empty(); }
    std::int32_t rowCount() const { return static_cast<std::int32_t>(m_words.size()); }
    // Row r of the result, counting from 1.
    const QString& word(std::int32_t row) const;
    const std::vector<QString>& words() const { return m_words; }

    void closeResult();
    void close();

private:
    words::WordDatabase m_database;
    bool m_hasResult = false;
    std::vector<QString> m_words;
};
