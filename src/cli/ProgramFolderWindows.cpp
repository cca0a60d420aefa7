/*
 * Finds the program's folder on Windows: TAMBREL_APP_DIR read as wide text and turned into UTF-8,
 * else the folder of the loaded program file, else ".".
 */
#include "cli/ProgramFolder.h"

#include "core/FileSystem.h"

#include <windows.h>

#include <cstdlib>
#include <string>

namespace program_folder {

std::string path() {
    if (const wchar_t* named = _wgetenv(L"TAMBREL_APP_DIR"); named && *named) {
        std::string folder = words::files::toUtf8(std::filesystem::path(named).lexically_normal());
        // Stopping at three characters keeps the backslash of a drive root such as "C:\".
        while (folder.size() > 3 && (folder.back() == '\\' || folder.back() == '/'))
            folder.pop_back();
        return folder;
    }
    // The program's own file, as the system loaded it; a long path may need more than MAX_PATH.
    std::wstring self(MAX_PATH, L'\0');
    // A result equal to the buffer size means the name was cut, so the buffer doubles, e.g. 260 to
    // 520, and the call repeats.
    for (;;) {
        const DWORD size =
            GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size()));
        // Zero means the call failed.
        if (size == 0) return ".";
        if (size < self.size()) {
            self.resize(size);
            break;
        }
        self.resize(self.size() * 2);
    }
    return words::files::toUtf8(std::filesystem::path(self).parent_path());
}

std::string file(const std::string& name) {
    return path() + '\\' + name;
}

}  // namespace program_folder
