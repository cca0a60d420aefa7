#pragma once

#include "generation/LetterPosition.h"
#include "generation/WordFilter.h"
#include "results/TextLayout.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

// One letter rule of the window's "Options" group: the constraint with the letter position it
// reads.
struct LetterRule {
    LetterPosition position = LetterPosition::number(1);
    word_filter::Inputs filter;
};

// What one run of tambrel-words was asked for on its command line.
struct CliOptions {
    std::uint64_t count = 100;
    // Every filter given must hold.
    int minLength = 0;             // in characters
    std::optional<int> maxLength;  // none: no limit
    std::vector<LetterRule> rules;
    QString pattern;          // empty: none
    int level = 0;            // 0: any; else only words of this level or below
    std::uint16_t parts = 0;  // 0: any; else a word_info mask of which one must fit
    bool define = false;      // a tab, the parts of speech, a tab and the definitions per word
    std::optional<std::uint64_t> perLine;  // words per line, joined by the separator
    bool available = false;                // the figures of the choice instead of words
    bool upper = false;
    text_layout::Layout layout = text_layout::Layout::MultipleLines;
    QString separator;  // the typed separator of the Custom layout, or within a --per-line line
    text_layout::LineEnd lineEnd = text_layout::LineEnd::Lf;
    bool unique = false;
    std::optional<std::uint64_t> seed;
    QString output;    // empty: standard output
    QString database;  // empty: dbWords.mdb beside the program

    bool help = false;
    bool version = false;
    QString helpText;
};

// A run that cannot go on: the one-line message for standard error and the exit status.
struct CliFailure {
    enum Status { Runtime = 1, Usage = 2 };
    Status status;
    QString message;
};

// Reads the command line (program name first). Throws CliFailure with Usage for anything that
// is not a valid request.
CliOptions parseCommandLine(const QStringList& arguments);
