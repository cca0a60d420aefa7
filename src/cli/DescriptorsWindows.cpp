/*
 * Gives WordSink its file operations on Windows through the C runtime's wide-character calls and
 * MoveFileExW, with every UTF-8 path turned into a wide one first. Reserved device names and
 * existing paths that are no regular file count as written in place. Any other output gets a new
 * file with a name of its own in the target's folder, which then takes the target's place in one
 * move.
 */
#include "cli/Descriptors.h"

#include "core/FileSystem.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cwctype>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace descriptors {

namespace {
std::wstring wide(const std::string& path) {
    return words::files::fromUtf8(path).wstring();
}
}  // namespace

long long write(int fd, const char* data, std::size_t size) {
    // _write takes an unsigned count, so at most 1 GiB goes per call: a 3 GiB block comes back as
    // a short write.
    return _write(fd, data, static_cast<unsigned>(std::min<std::size_t>(size, 1u << 30)));
}

int openInPlace(const std::string& path) {
    // No _O_CREAT: a path that does not exist fails with -1.
    return _wopen(wide(path).c_str(), _O_WRONLY | _O_APPEND | _O_BINARY);
}

int close(int fd) {
    return _close(fd);
}

bool writtenInPlace(const std::string& path) {
    // The reserved device names, in any folder and with any extension (NUL, nul.txt, CON).
    static constexpr std::wstring_view devices[] = {L"CON",  L"PRN",  L"AUX",  L"NUL",
                                                    L"COM1", L"COM2", L"COM3", L"COM4",
                                                    L"LPT1", L"LPT2", L"LPT3", L"CONOUT$"};
    const std::filesystem::path file = words::files::fromUtf8(path);
    const auto reserved = [](std::wstring name) {
        std::transform(name.begin(), name.end(), name.begin(),
                       [](wchar_t c) { return static_cast<wchar_t>(std::towupper(c)); });
        return std::find(std::begin(devices), std::end(devices), name) != std::end(devices);
    };
    std::wstring base = file.filename().wstring();
    // Both the whole name and the part before its first dot are tried, so "nul.txt" matches
    // through "NUL"; a name without a dot is compared whole twice.
    if (reserved(base) || reserved(base.substr(0, base.find(L'.')))) return true;
    std::error_code error;
    // A folder or other non-regular path goes in place too; a failed check gives false.
    return std::filesystem::exists(file, error) && !std::filesystem::is_regular_file(file, error);
}

std::string replacedFile(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute =
        std::filesystem::absolute(words::files::fromUtf8(path), error);
    // Not a link, or the check failed: the absolute path itself, as when canonical fails.
    if (!std::filesystem::is_symlink(absolute, error)) return words::files::toUtf8(absolute);
    const std::filesystem::path resolved = std::filesystem::canonical(absolute, error);
    return words::files::toUtf8(error ? absolute : resolved);
}

int createBeside(const std::string& target, std::string& created) {
    // A name of its own in the target's folder; Windows has no mkstemp, so a taken name is
    // simply tried again with the next.
    const std::filesystem::path file = words::files::fromUtf8(target);
    const std::wstring stem = (file.parent_path() / (L"." + file.filename().wstring())).wstring();
    // Mixing in the process id makes two runs in the same tick start at different names.
    const unsigned long long start = GetTickCount64() ^ (GetCurrentProcessId() * 0x9E3779B9ull);
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        // Six digits at most: a start of 1000005 gives ".5" on the first attempt.
        const std::wstring name = stem + L"." + std::to_wstring((start + attempt) % 1000000);
        // _O_EXCL makes a taken name fail with EEXIST instead of opening another's file.
        const int fd =
            _wopen(name.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                   _S_IREAD | _S_IWRITE);
        if (fd >= 0) {
            created = words::files::toUtf8(std::filesystem::path(name));
            return fd;
        }
        // Any other failure ends at once; only 100 taken names in a row reach the final -1.
        if (errno != EEXIST) return -1;
    }
    return -1;
}

std::string replace(const std::string& from, const std::string& to) {
    // The C runtime's rename refuses to replace a file; MoveFileEx replaces it in one step.
    if (MoveFileExW(wide(from).c_str(), wide(to).c_str(), MOVEFILE_REPLACE_EXISTING)) return {};
    return std::system_category().message(static_cast<int>(GetLastError()));
}

void remove(const std::string& path) {
    _wunlink(wide(path).c_str());
}

}  // namespace descriptors
