// tambrel-words: the window's words and filters for scripts and pipes.
#include "cli/CliOptions.h"
#include "cli/CliRun.h"
#include "cli/StandardStreams.h"
#include "generation/WordDatabase.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    prepareStandardStreams();
    // Needed for the program's own folder, where the word database lies.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tambrel-words"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TAMBREL_VERSION));
    WordDatabase::useFromOneThreadOnly();
    try {
        const CliOptions options = parseCommandLine(QCoreApplication::arguments());
        if (options.help) {
            std::fputs(options.helpText.toLocal8Bit().constData(), stdout);
            return 0;
        }
        if (options.version) {
            std::printf("tambrel-words %s\n", TAMBREL_VERSION);
            return 0;
        }
        return runCli(options);
    } catch (const CliFailure& failure) {
        std::fflush(stdout);
        std::fprintf(stderr, "tambrel-words: %s\n", failure.message.toLocal8Bit().constData());
        return failure.status;
    }
}
