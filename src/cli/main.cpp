// tambrel-words: the window's words and filters for scripts and pipes.
#include "cli/CliOptions.h"
#include "cli/CliRun.h"
#include "cli/CommandLine.h"
#include "cli/StandardStreams.h"
#include "core/WordDatabase.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <string>

int main(int argc, char** argv) {
    prepareStandardStreams();
    words::WordDatabase::useFromOneThreadOnly();
    try {
        CommandLine arguments(argc, argv);
        const CliOptions options = parseCommandLine(arguments.count(), arguments.values());
        if (options.help) {
            std::fputs(options.helpText.c_str(), stdout);
            return 0;
        }
        if (options.version) {
            std::printf("tambrel-words %s\n", TAMBREL_VERSION);
            return 0;
        }
        return runCli(options);
    } catch (const CliFailure& failure) {
        std::fflush(stdout);
        // One line, whatever was typed: a message may quote a value with a line break in it.
        std::string line = failure.message;
        std::replace_if(
            line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
        std::fprintf(stderr, "tambrel-words: %s\n", line.c_str());
        return failure.status;
    } catch (const std::bad_alloc&) {
        // A run the system cannot give the memory it needs ends as any failed run does, not
        // with an abort and a core file.
        std::fflush(stdout);
        std::fputs("tambrel-words: out of memory\n", stderr);
        return 1;
    }
}
