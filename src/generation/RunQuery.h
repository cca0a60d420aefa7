#pragma once

#include "core/WordBlock.h"
#include "core/WordDatabase.h"

#include <QString>

#include <cstdint>
#include <string_view>

// The query of one run: opens the word file, runs one query, keeps the whole result as the core
// hands it over, one block of UTF-8 (so the row count is exact, every row is reachable in
// constant time and the letter test reads the words where they lie), and closes the file again.
// A word becomes Qt text only where the window shows it. Every failure throws StepFailure
// carrying SQLite's own message.
class RunQuery {
public:
    // The spelling's words (core/Spelling.h); one other than American needs hasSpellings().
    static QString queryAll(
        words::spelling::Spelling spelling = words::spelling::Spelling::American);
    static QString queryOfLength(
        const QString& lengthText,
        words::spelling::Spelling spelling = words::spelling::Spelling::American);

    // Opens the file for reading. Nothing can be written through this connection.
    void open(const QString& path);
    bool isOpen() const { return m_database.isOpen(); }

    // Runs exactly one statement that may only read table `words` and call len(), and keeps
    // the `word` column of every row that holds one (a NULL is no word).
    void query(const QString& sql);
    // Whether the file has a readable information table.
    bool hasWordInfo() const { return m_database.hasWordInfo(); }
    // Whether the file knows spellings other than American.
    bool hasSpellings() const { return m_database.hasSpellings(); }
    bool hasResult() const { return m_hasResult; }

    bool empty() const { return m_words.empty(); }
    std::int32_t rowCount() const { return static_cast<std::int32_t>(m_words.size()); }
    // Row r of the result, counting from 1, as UTF-8.
    std::string_view word(std::int32_t row) const;
    const words::WordBlock& words() const { return m_words; }

    void closeResult();
    void close();

private:
    words::WordDatabase m_database;
    bool m_hasResult = false;
    words::WordBlock m_words;
};
