#pragma once

#include <string>

// Adds the packed copy of the word list (see core/WordPack.h) and the triggers that keep it
// honest to the finished word database at `path` (its name in the system's encoding). The words
// are read exactly as the command line's walk of the rows reads them, so the copy can only ever
// give the same words. False, with the reason in `error`, on failure.
bool writeWordPack(const std::string& path, std::string& error);
