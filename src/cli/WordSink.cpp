#include "cli/WordSink.h"

#include "cli/CliOptions.h"
#include "cli/Descriptors.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

WordSink::WordSink(const QString& path) : m_path(path) {
    if (path.isEmpty()) return;
    QFileInfo target(path);
    if (descriptors::writtenInPlace(target)) {
        m_fd = descriptors::openInPlace(path);
        if (m_fd < 0) fail(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    // A link is followed: the file it points to is replaced, and the link stays.
    if (target.isSymLink()) target = QFileInfo(target.canonicalFilePath());
    m_target = target.absoluteFilePath();
    m_replacement = std::make_unique<QTemporaryFile>(target.absolutePath() + QStringLiteral("/.") +
                                                     target.fileName() + QStringLiteral(".XXXXXX"));
    if (!m_replacement->open()) fail(m_replacement->errorString());
    m_replacement->setPermissions(target.exists() ? target.permissions()
                                                  : descriptors::newFilePermissions());
}

WordSink::~WordSink() {
    if (m_fd > 1) descriptors::close(m_fd);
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
            written = descriptors::write(m_fd, bytes.data() + done, bytes.size() - done);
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
    // Closed for good first: a temporary file's close() keeps it open, and Windows renames no
    // open file.
    const QString written = m_replacement->fileName();
    m_replacement->setAutoRemove(false);
    m_replacement.reset();
    const QString reason = descriptors::replace(written, m_target);
    if (!reason.isEmpty()) {
        QFile::remove(written);
        fail(reason);
    }
}

void WordSink::fail(const QString& reason) const {
    const QString where =
        m_path.isEmpty() ? QStringLiteral("standard output") : QDir::toNativeSeparators(m_path);
    throw CliFailure{CliFailure::Runtime, where + QStringLiteral(": ") + reason};
}
