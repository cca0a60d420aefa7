#pragma once

#include "core/FileSystem.h"

#include <sqlite3.h>

#include <string>
#include <string_view>

// What every reader of a word file shares: how the file is opened, and statements that clean up
// after themselves.
namespace words::sqlite_reading {

// Opens the file read-only into `db`; false (and `db` closed) when it is no ordinary file or
// SQLite cannot open it. Only an ordinary file: a pipe in its place would keep the reader waiting.
inline bool openReadOnly(const std::string& path, sqlite3*& db) {
    if (files::isRegularFile(path) &&
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) ==
            SQLITE_OK)
        return true;
    sqlite3_close(db);
    db = nullptr;
    return false;
}

// A prepared statement, finalized with it; `statement` is null when it could not be prepared (a
// table or column the file lacks).
struct Statement {
    sqlite3_stmt* statement = nullptr;
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) statement = nullptr;
    }
    ~Statement() { sqlite3_finalize(statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool row() { return statement && sqlite3_step(statement) == SQLITE_ROW; }
    std::string text(int column) const {
        // The text first: asking for it may change how many bytes it has.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return text ? std::string(text,
                                  static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                    : std::string();
    }
};

}  // namespace words::sqlite_reading
