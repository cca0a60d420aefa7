#pragma once

#include "cli/OptionValues.h"

#include <getopt.h>

#include <span>

struct CliOptions;

// How a word sounds and what it is: syllables, stress, rhymes, topics and the pronunciation.
namespace cli_options {

std::span<const option> soundOptions();

void readSounds(const Values& values, CliOptions& options);

}  // namespace cli_options
