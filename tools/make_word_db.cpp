// Builds the word database the program ships with from a plain word list (one word a line).
// Usage: make_word_db WORDS.txt OUT.mdb
//
// The database is written to a temporary file and renamed into place, so an interrupted
// build never leaves a half-filled database beside the program.
#include "WordPackWriter.h"

#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

namespace {

bool exec(sqlite3* db, const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::cerr << "make_word_db: " << (error ? error : "unknown error") << '\n';
        sqlite3_free(error);
        return false;
    }
    return true;
}

bool fill(sqlite3* db, std::istream& in, long& count) {
    if (!exec(db, "PRAGMA journal_mode=OFF; BEGIN; CREATE TABLE words (word TEXT);")) return false;
    sqlite3_stmt* insert = nullptr;
    if (sqlite3_prepare_v2(db, "INSERT INTO words (word) VALUES (?1)", -1, &insert, nullptr) !=
        SQLITE_OK) {
        std::cerr << "make_word_db: " << sqlite3_errmsg(db) << '\n';
        return false;
    }
    std::string line;
    bool ok = true;
    while (ok && std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        sqlite3_bind_text(insert, 1, line.data(), static_cast<int>(line.size()), SQLITE_STATIC);
        ok = sqlite3_step(insert) == SQLITE_DONE;
        sqlite3_reset(insert);
        ++count;
    }
    if (!ok) std::cerr << "make_word_db: " << sqlite3_errmsg(db) << '\n';
    sqlite3_finalize(insert);
    std::string error;
    if (ok && !writeWordPack(db, error)) {
        std::cerr << "make_word_db: " << error << '\n';
        ok = false;
    }
    return ok && exec(db, "COMMIT; VACUUM;");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_word_db WORDS.txt OUT.mdb\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "make_word_db: cannot read " << argv[1] << '\n';
        return 1;
    }
    const std::string target = argv[2];
    const std::string temporary = target + ".tmp";
    std::remove(temporary.c_str());

    sqlite3* db = nullptr;
    long count = 0;
    bool ok = sqlite3_open(temporary.c_str(), &db) == SQLITE_OK && fill(db, in, count);
    if (sqlite3_close(db) != SQLITE_OK) ok = false;
    if (!ok || std::rename(temporary.c_str(), target.c_str()) != 0) {
        std::remove(temporary.c_str());
        std::cerr << "make_word_db: could not write " << target << '\n';
        return 1;
    }
    std::cout << "make_word_db: " << count << " words in " << target << '\n';
    return 0;
}
