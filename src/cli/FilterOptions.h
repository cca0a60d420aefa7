#pragma once

#include "cli/OptionValues.h"

#include <getopt.h>

#include <span>

struct CliOptions;

// What passes: the options on a word's length, letters, pattern, level and parts of speech.
namespace cli_options {

std::span<const option> filterOptions();

void readFilters(const Values& values, CliOptions& options);

}  // namespace cli_options
