#include "cli/StandardStreams.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <cstdio>
#include <cstdlib>

namespace {
UINT consoleCodePage = 0;

void restoreConsoleCodePage() {
    SetConsoleOutputCP(consoleCodePage);
}
}  // namespace

void prepareStandardStreams() {
    // The C runtime would turn every "\n" into "\r\n": the words' bytes are the same as on any
    // other system, and CR LF comes only when asked for.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    // The words and messages are UTF-8; a console shows them as such only in its UTF-8 code
    // page, and the user's own comes back when the program ends. A pipe or file gets the bytes
    // as they are.
    const auto console = [](DWORD stream) {
        return GetFileType(GetStdHandle(stream)) == FILE_TYPE_CHAR;
    };
    if (console(STD_OUTPUT_HANDLE) || console(STD_ERROR_HANDLE)) {
        consoleCodePage = GetConsoleOutputCP();
        if (consoleCodePage != CP_UTF8 && SetConsoleOutputCP(CP_UTF8))
            std::atexit(restoreConsoleCodePage);
    }
}
