#pragma once

#include "generation/LetterPosition.h"
#include "generation/WordFilter.h"
#include "results/TextLayout.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// What one run of tambrel-words was asked for on its command line.
struct CliOptions {
    std::uint64_t count = 100;
    std::optional<int> length;
    word_filter::Inputs filter;  // no constraint unless one was given
    LetterPosition position = LetterPosition::number(1);
    bool upper = false;
    text_layout::Layout layout = text_layout::Layout::MultipleLines;
    QString separator;  // the typed separator of the Custom layout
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
