#include "cli/CommandLine.h"

#include "core/FileSystem.h"

#include <windows.h>
// windows.h first: shellapi.h needs its types.
#include <shellapi.h>

CommandLine::CommandLine(int argc, char** argv) {
    // The command line as the user typed it, in UTF-16, split into arguments by the system.
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide) {
        for (int i = 0; i < count; ++i)
            m_texts.push_back(words::files::toUtf8(std::filesystem::path(wide[i])));
        LocalFree(wide);
    } else {
        m_texts.assign(argv, argv + argc);
    }
    point();
}
