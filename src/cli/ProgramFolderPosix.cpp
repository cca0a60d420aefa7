/*
 * Finds the program's folder on POSIX: TAMBREL_APP_DIR when set and non-empty, else the folder of
 * /proc/self/exe, else ".".
 */
#include "cli/ProgramFolder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace program_folder {

std::string path() {
    if (const char* named = std::getenv("TAMBREL_APP_DIR"); named && *named) {
        // Normalizing, then dropping trailing slashes while keeping a lone "/", turns "/opt//app/"
        // into "/opt/app", so file() adds exactly one separator.
        std::string folder = std::filesystem::path(named).lexically_normal().string();
        while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
        return folder;
    }
    // The program's own file, links followed, as the kernel knows it.
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    // When the link cannot be read, the current directory is used.
    return error ? std::string(".") : self.parent_path().string();
}

std::string file(const std::string& name) {
    return path() + '/' + name;
}

}  // namespace program_folder
