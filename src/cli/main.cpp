// tambrel-words: the window's words and filters for scripts and pipes.
#include "cli/CliOptions.h"
#include "cli/CliRun.h"
#include "core/WordDatabase.h"

#include <csignal>
#include <cstdio>

int main(int argc, char** argv) {
#ifdef SIGPIPE
    // A closed pipe shows as EPIPE on the next write, and the run ends quietly with status 0.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    words::WordDatabase::useFromOneThreadOnly();
    try {
        const CliOptions options = parseCommandLine(argc, argv);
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
        std::fprintf(stderr, "tambrel-words: %s\n", failure.message.c_str());
        return failure.status;
    }
}
