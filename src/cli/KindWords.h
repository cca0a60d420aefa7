#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

struct CliOptions;

// The words a run's --kind-of lets through, found before the list is read: each asked sense is
// looked up in the word database's tree and every listed word below one of them kept.
// Throws CliFailure: at run time when the file knows no kinds, as a usage error when a noun is
// no noun of the list or has no such sense.
struct WordHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view word) const {
        return std::hash<std::string_view>()(word);
    }
};
using WordSet = std::unordered_set<std::string, WordHash, std::equal_to<>>;
WordSet wordsOfKinds(const CliOptions& options, const std::string& path);

// What --senses writes: the noun's senses, a line each, numbered as --kind-of takes them, each
// with what it is.
std::string senseList(const CliOptions& options, const std::string& path);
