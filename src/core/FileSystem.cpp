/*
 * Converts between UTF-8 strings and filesystem paths by copying their bytes through
 * std::u8string; exists and isRegularFile pass an error_code, so a path that cannot be queried
 * answers false instead of throwing.
 */
#include "core/FileSystem.h"

#include <system_error>

namespace words::files {

std::filesystem::path fromUtf8(const std::string& path) {
    return std::filesystem::path(std::u8string(path.begin(), path.end()));
}

std::string toUtf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

bool exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(fromUtf8(path), error);
}

bool isRegularFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(fromUtf8(path), error);
}

}  // namespace words::files
