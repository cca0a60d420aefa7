#pragma once

struct CliOptions;

// Draws and writes the words one run of tambrel-words was asked for; returns the exit status.
// Throws CliFailure for a failure at run time.
int runCli(const CliOptions& options);
