#pragma once

#include "core/LetterPosition.h"
#include "core/Spelling.h"
#include "core/TextLayout.h"
#include "core/WordFilter.h"
#include "core/WordKinds.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One letter rule of the window's "Options" group: the constraint with the letter position it
// reads.
struct LetterRule {
    words::LetterPosition position = words::LetterPosition::number(1);
    words::filter::Inputs filter;
};

// What one run of tambrel-words was asked for on its command line. Texts are as typed (UTF-8).
struct CliOptions {
    std::uint64_t count = 100;
    // Every filter given must hold.
    int minLength = 0;             // in characters
    std::optional<int> maxLength;  // none: no limit
    std::vector<LetterRule> rules;
    std::string pattern;      // empty: none
    int level = 0;            // 0: any; else only words of this level or below
    std::uint16_t parts = 0;  // 0: any; else a word_info mask of which one must fit
    bool define = false;      // a tab, the parts of speech, a tab and the definitions per word
    // Whose spelling the words are in; words of another are no words of the list.
    words::spelling::Spelling spelling = words::spelling::Spelling::American;
    // How the words sound and what they are about; every one given must hold.
    int minSyllables = 0;             // 0: any
    std::optional<int> maxSyllables;  // none: no limit
    std::string stress;               // one 0 or 1 a syllable; empty: any
    std::string rhymesWith;           // empty: none
    std::uint64_t topics = 0;         // 0: any; else a core/Topics.h mask of which one must fit
    bool listTopics = false;          // every topic and how many words pass in it, not words
    bool pronounce = false;           // a tab, the syllables, a tab and the pronunciation per word
    // What a word must be a kind of, one of them at least; empty: anything.
    std::vector<words::kinds::Asked> kindOf;
    std::optional<std::string> senses;     // a noun whose senses to list instead of words
    std::optional<std::uint64_t> perLine;  // words per line, joined by the separator
    bool available = false;                // the figures of the choice instead of words
    bool upper = false;
    words::layout::Layout layout = words::layout::Layout::MultipleLines;
    std::string separator;  // the typed separator of the Custom layout, or within a --per-line line
    words::layout::LineEnd lineEnd = words::layout::LineEnd::Lf;
    bool unique = false;
    std::optional<std::uint64_t> seed;
    std::string output;    // empty: standard output
    std::string database;  // empty: dbWords.mdb beside the program

    // Whether a run needs the words' sounds or topics.
    bool withSounds() const {
        return minSyllables || maxSyllables || !stress.empty() || !rhymesWith.empty() || topics ||
               listTopics || pronounce;
    }

    bool help = false;
    bool version = false;
    std::string helpText;
};

// A run that cannot go on: the one-line message for standard error and the exit status.
struct CliFailure {
    enum Status { Runtime = 1, Usage = 2 };
    Status status;
    std::string message;
};

// Reads the command line (program name first). Throws CliFailure with Usage for anything that
// is not a valid request.
CliOptions parseCommandLine(int argc, char** argv);
