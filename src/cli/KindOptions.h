#pragma once

#include "cli/OptionValues.h"

#include <getopt.h>

#include <span>

struct CliOptions;

// What a word is a kind of: --kind-of, and --senses to pick a noun's sense for it.
namespace cli_options {

std::span<const option> kindOptions();

void readKinds(const Values& values, CliOptions& options);

}  // namespace cli_options
