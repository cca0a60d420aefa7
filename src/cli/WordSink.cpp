#include "cli/WordSink.h"

#include "cli/CliOptions.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

std::string systemReason(int error) {
    return std::strerror(error);
}

bool isProcEntry(const std::string& path) {
    return path.rfind("/proc/", 0) == 0;
}

// Names that stand for something already open or for a device (/dev/stdout, /dev/fd/3,
// /proc/self/fd/1, /dev/null) are written in place, after what they hold: replacing or emptying
// them would lose what the shell already wrote there.
bool writtenInPlace(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return false;
    if (!S_ISREG(status.st_mode)) return true;
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (!error && isProcEntry(absolute.lexically_normal().string())) return true;
    struct stat link {};
    if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        const std::filesystem::path target = std::filesystem::read_symlink(path, error);
        if (!error) {
            const std::filesystem::path resolved =
                target.is_absolute() ? target : absolute.parent_path() / target;
            if (isProcEntry(resolved.lexically_normal().string())) return true;
        }
    }
    return false;
}

}  // namespace

WordSink::WordSink(const std::string& path) : m_path(path) {
    if (path.empty()) return;
    if (writtenInPlace(path)) {
        m_fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
        if (m_fd < 0) fail(systemReason(errno));
        return;
    }
    // A link is followed: the file it points to is replaced, and the link stays.
    std::error_code error;
    std::filesystem::path target = std::filesystem::absolute(path, error);
    if (std::filesystem::is_symlink(target, error)) {
        const std::filesystem::path resolved = std::filesystem::canonical(target, error);
        if (!error) target = resolved;
    }
    m_target = target.string();
    std::string name = target.filename().string();
    name.insert(name.begin(), '.');
    name += ".XXXXXX";
    std::string pattern = (target.parent_path() / name).string();
    m_fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (m_fd < 0) fail(systemReason(errno));
    m_replacement = pattern;
    // The old file's permissions, or what a newly created file gets: read and write for all,
    // less the user's mask.
    struct stat old {};
    mode_t mode;
    if (::stat(m_target.c_str(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(m_fd, mode);
}

WordSink::~WordSink() {
    if (m_fd > 1) ::close(m_fd);
    if (!m_replacement.empty()) ::unlink(m_replacement.c_str());
}

bool WordSink::write(std::string_view bytes) {
    if (m_readerGone) return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(m_fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0 && errno == EPIPE && m_replacement.empty()) {
            m_readerGone = true;
            return false;
        }
        // A write that takes nothing with no reason given is a full disk.
        if (written <= 0) fail(systemReason(written < 0 ? errno : ENOSPC));
        done += static_cast<std::size_t>(written);
    }
    return true;
}

void WordSink::finish() {
    if (m_replacement.empty()) return;
    if (::close(m_fd) != 0) {
        m_fd = -1;
        fail(systemReason(errno));
    }
    m_fd = -1;
    if (std::rename(m_replacement.c_str(), m_target.c_str()) != 0) fail(systemReason(errno));
    m_replacement.clear();
}

void WordSink::fail(const std::string& reason) const {
    const std::string where = m_path.empty() ? "standard output" : m_path;
    throw CliFailure{CliFailure::Runtime, where + ": " + reason};
}
