#include "cli/WordSink.h"

#include "cli/CliOptions.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Straight to the system, without a library buffer in between.
qint64 writeDescriptor(int fd, const char* data, qint64 size) {
#ifdef _WIN32
    return _write(fd, data, static_cast<unsigned>(std::min<qint64>(size, 1 << 30)));
#else
    return ::write(fd, data, static_cast<size_t>(size));
#endif
}

int openInPlace(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
#ifdef _WIN32
    return _open(name.constData(), _O_WRONLY | _O_APPEND | _O_BINARY);
#else
    return ::open(name.constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
#endif
}

// What a newly created file would get: read and write for all, less the user's mask.
QFileDevice::Permissions newFilePermissions() {
    QFileDevice::Permissions all = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                   QFileDevice::ReadUser | QFileDevice::WriteUser |
                                   QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                   QFileDevice::ReadOther | QFileDevice::WriteOther;
#ifndef _WIN32
    const mode_t mask = ::umask(0);
    ::umask(mask);
    if (mask & S_IWGRP) all &= ~QFileDevice::WriteGroup;
    if (mask & S_IRGRP) all &= ~QFileDevice::ReadGroup;
    if (mask & S_IWOTH) all &= ~QFileDevice::WriteOther;
    if (mask & S_IROTH) all &= ~QFileDevice::ReadOther;
#endif
    return all;
}

// Names that stand for something already open or for a device (/dev/stdout, /dev/fd/3,
// /proc/self/fd/1, /dev/null) are written in place, after what they hold: replacing or emptying
// them would lose what the shell already wrote there.
bool writtenInPlace(const QFileInfo& target) {
    if (!target.exists()) return false;
    const auto open = [](const QString& path) { return path.startsWith(QStringLiteral("/proc/")); };
    return !target.isFile() || open(target.absoluteFilePath()) ||
           (target.isSymLink() && open(target.symLinkTarget()));
}

}  // namespace

WordSink::WordSink(const QString& path) : m_path(path) {
    if (path.isEmpty()) return;
    QFileInfo target(path);
    if (writtenInPlace(target)) {
        m_fd = openInPlace(path);
        if (m_fd < 0) fail(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    // A link is followed: the file it points to is replaced, and the link stays.
    if (target.isSymLink()) target = QFileInfo(target.canonicalFilePath());
    m_target = target.absoluteFilePath();
    m_replacement = std::make_unique<QTemporaryFile>(target.absolutePath() + QStringLiteral("/.") +
                                                     target.fileName() + QStringLiteral(".XXXXXX"));
    if (!m_replacement->open()) fail(m_replacement->errorString());
    m_replacement->setPermissions(target.exists() ? target.permissions() : newFilePermissions());
}

WordSink::~WordSink() {
#ifdef _WIN32
    if (m_fd > 1) _close(m_fd);
#else
    if (m_fd > 1) ::close(m_fd);
#endif
}

bool WordSink::write(QByteArrayView bytes) {
    if (m_readerGone) return false;
    qint64 done = 0;
    while (done < bytes.size()) {
        qint64 written;
        if (m_replacement) {
            written = m_replacement->write(bytes.data() + done, bytes.size() - done);
            // QFile takes a short write for success; writing the rest brings out the reason.
            if (written <= 0) fail(m_replacement->errorString());
        } else {
            written = writeDescriptor(m_fd, bytes.data() + done, bytes.size() - done);
            if (written < 0 && errno == EINTR) continue;
            if (written < 0 && errno == EPIPE) {
                m_readerGone = true;
                return false;
            }
            if (written <= 0) fail(QString::fromLocal8Bit(std::strerror(errno)));
        }
        done += written;
    }
    return true;
}

void WordSink::finish() {
    if (!m_replacement) return;
    if (!m_replacement->flush()) fail(m_replacement->errorString());
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(m_replacement->fileName().toStdU16String()),
                            std::filesystem::path(m_target.toStdU16String()), error);
    if (error) fail(QString::fromStdString(error.message()));
    m_replacement->setAutoRemove(false);
}

void WordSink::fail(const QString& reason) const {
    const QString where =
        m_path.isEmpty() ? QStringLiteral("standard output") : QDir::toNativeSeparators(m_path);
    throw CliFailure{CliFailure::Runtime, where + QStringLiteral(": ") + reason};
}
