#pragma once

#include <string>
#include <string_view>
#include <vector>

struct CliOptions;

// The senses a run's --kind-of asks for, looked up in the word database's tree before the list is
// read, marked with every sense below them (core/KindTree.h's atOrBelow). Throws CliFailure: at
// run time when the file knows no kinds, as a usage error when a noun is no noun of the list or
// has no such sense.
std::vector<bool> askedKinds(const CliOptions& options, const std::string& path);

// The listed words a kind of one of them, as the rows say.
class WordSet {
public:
    // `words` in byte order, as table word_sound holds them.
    explicit WordSet(std::vector<std::string> words);
    // Whether the word is one of them. The list's words come in byte order too: each is looked
    // for from where the last one was found, which is most often where it is.
    bool contains(std::string_view word) const;

private:
    std::vector<std::string> m_words;
    mutable std::size_t m_next = 0;
};
WordSet wordsOfKinds(const std::vector<bool>& marked, const std::string& path);

// What --senses writes: the noun's senses, a line each, numbered as --kind-of takes them, each
// with what it is.
std::string senseList(const CliOptions& options, const std::string& path);
