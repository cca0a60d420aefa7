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
