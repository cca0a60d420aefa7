#pragma once

#include "cli/OptionValues.h"

#include <getopt.h>

#include <span>

struct CliOptions;

// How the words are written: case, layout, lines, what each word carries, the draw's seed and
// the files read and written. Read after the filters and sounds, whose choices some depend on.
namespace cli_options {

std::span<const option> outputOptions();

void readOutput(const Values& values, CliOptions& options);

}  // namespace cli_options
