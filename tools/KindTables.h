#pragma once

#include <istream>
#include <string>

struct sqlite3;

// Adds what kind of thing each word is (core/WordKinds.h) to the word database being built, from
// data/kind-senses.tsv and data/word-kinds.tsv (written by make_word_kinds). It goes on table
// `word_sound`, so it comes after it, and after `word_spellings`: a word of another spelling is
// the kind its American form is. False, with the reason in `error`, on failure.
bool fillKinds(sqlite3* db, std::istream& senses, std::istream& kinds, std::string& error);
