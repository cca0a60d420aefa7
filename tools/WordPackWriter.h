#pragma once

#include <string>

struct sqlite3;

// Adds the packed copy of the word list (see generation/WordPack.h) and the triggers that keep
// it honest to a finished word database. False, with SQLite's message in `error`, on failure.
bool writeWordPack(sqlite3* db, std::string& error);
