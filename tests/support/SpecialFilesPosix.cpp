/*
 * POSIX versions of the test helpers. FileSizeLimit and FileCreationMask save the old setting in
 * their constructors and put it back in their destructors; the FIFO maker and the mode reader call
 * the system directly.
 */
#include "SpecialFiles.h"

#include <QFile>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

bool makeFifo(const QString& path) {
    return mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
}

FileSizeLimit::FileSizeLimit(long long bytes) {
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    m_savedCurrent = saved.rlim_cur;
    m_savedMaximum = saved.rlim_max;
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the test
    // process.
    m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved;
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
    const rlimit saved{static_cast<rlim_t>(m_savedCurrent), static_cast<rlim_t>(m_savedMaximum)};
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, m_oldHandler);
}

FileCreationMask::FileCreationMask(int mask)
    : m_saved(static_cast<int>(umask(static_cast<mode_t>(mask)))) {}

FileCreationMask::~FileCreationMask() {
    umask(static_cast<mode_t>(m_saved));
}

int fileMode(const QString& path) {
    struct stat status {};
    if (stat(QFile::encodeName(path).constData(), &status) != 0) return -1;
    return static_cast<int>(status.st_mode & 07777);
}
