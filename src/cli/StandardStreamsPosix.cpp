#include "cli/StandardStreams.h"

#include <csignal>

void prepareStandardStreams() {
    // A closed pipe shows as EPIPE on the next write, and the run ends quietly with status 0.
    std::signal(SIGPIPE, SIG_IGN);
}
