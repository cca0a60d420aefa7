/*
 * Sends the words to standard output, to a path written in place, or to a new file created beside
 * the target and renamed over it by finish. The destructor closes the descriptor and removes a
 * replacement that finish never put in place.
 */
#include "cli/WordSink.h"

#include "cli/CliOptions.h"
#include "cli/Descriptors.h"

#include <cerrno>
#include <cstring>

WordSink::WordSink(const std::string& path) : m_path(path) {
    if (path.empty()) return;
    // A path written in place has no replacement, so finish does nothing for it and a closed pipe
    // there can still end the run quietly.
    if (descriptors::writtenInPlace(path)) {
        m_fd = descriptors::openInPlace(path);
        if (m_fd < 0) fail(std::strerror(errno));
        return;
    }
    m_target = descriptors::replacedFile(path);
    m_fd = descriptors::createBeside(m_target, m_replacement);
    if (m_fd < 0) fail(std::strerror(errno));
}

WordSink::~WordSink() {
    // Above 1 leaves standard output and a closed or failed descriptor alone.
    if (m_fd > 1) descriptors::close(m_fd);
    if (!m_replacement.empty()) descriptors::remove(m_replacement);
}

bool WordSink::write(std::string_view bytes) {
    if (m_readerGone) return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const long long written =
            descriptors::write(m_fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) continue;
        // Only a write without a replacement file can lose its reader quietly.
        if (written < 0 && errno == EPIPE && m_replacement.empty()) {
            m_readerGone = true;
            return false;
        }
        // A write that takes nothing with no reason given is a full disk.
        if (written <= 0) fail(std::strerror(written < 0 ? errno : ENOSPC));
        // A short write goes on from where it stopped.
        done += static_cast<std::size_t>(written);
    }
    return true;
}

void WordSink::finish() {
    if (m_replacement.empty()) return;
    // Closed for good first: Windows renames no open file.
    const int closed = descriptors::close(m_fd);
    m_fd = -1;
    if (closed != 0) fail(std::strerror(errno));
    const std::string reason = descriptors::replace(m_replacement, m_target);
    if (!reason.empty()) fail(reason);
    // Clearing the name makes a second finish do nothing and keeps the destructor from removing
    // the file now in place.
    m_replacement.clear();
}

void WordSink::fail(const std::string& reason) const {
    const std::string where = m_path.empty() ? "standard output" : m_path;
    throw CliFailure{CliFailure::Runtime, where + ": " + reason};
}
