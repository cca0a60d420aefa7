#pragma once

#include <filesystem>
#include <string>

// Paths arrive as UTF-8 on every system; Windows names its files in UTF-16, and a std::string
// handed to its file functions would be read in the user's code page.
namespace words::files {

std::filesystem::path fromUtf8(const std::string& path);
std::string toUtf8(const std::filesystem::path& path);

bool exists(const std::string& path);
bool isRegularFile(const std::string& path);

}  // namespace words::files
