#include "cli/Descriptors.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace descriptors {

namespace {
bool isProcEntry(const std::filesystem::path& path) {
    return path.lexically_normal().string().rfind("/proc/", 0) == 0;
}
}  // namespace

long long write(int fd, const char* data, std::size_t size) {
    return ::write(fd, data, size);
}

int openInPlace(const std::string& path) {
    return ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
}

int close(int fd) {
    return ::close(fd);
}

bool writtenInPlace(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return false;
    if (!S_ISREG(status.st_mode)) return true;
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (!error && isProcEntry(absolute)) return true;
    const std::filesystem::path target = std::filesystem::read_symlink(path, error);
    return !error && isProcEntry(target.is_absolute() ? target : absolute.parent_path() / target);
}

std::string replacedFile(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (!std::filesystem::is_symlink(absolute, error)) return absolute.string();
    const std::filesystem::path resolved = std::filesystem::canonical(absolute, error);
    return error ? absolute.string() : resolved.string();
}

int createBeside(const std::string& target, std::string& created) {
    const std::filesystem::path file(target);
    // Appended piece by piece: GCC 12 at -O3 takes "." + name for an overlapping copy.
    std::string name(1, '.');
    name += file.filename().string();
    name += ".XXXXXX";
    std::string pattern = (file.parent_path() / name).string();
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) return -1;
    created = pattern;
    // The old file's owner and permissions, or read and write for all less the user's mask.
    // Root replacing another user's file gives it back to that user, who would lose it
    // otherwise; an ordinary user cannot give a file away, and the new file is then theirs, as
    // any editor's save makes it. The owner goes first: a change of owner clears set-id bits.
    struct stat old {};
    mode_t mode;
    if (::stat(target.c_str(), &old) == 0) {
        mode = old.st_mode & 07777;
        if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
            [[maybe_unused]] const int given = ::fchown(fd, old.st_uid, old.st_gid);
        }
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(fd, mode);
    return fd;
}

std::string replace(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0 ? std::string() : std::strerror(errno);
}

void remove(const std::string& path) {
    ::unlink(path.c_str());
}

}  // namespace descriptors
