#include "cli/WordSink.h"

#include "cli/CliOptions.h"

#include <QFileInfo>

#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

// Standard output as the system sees it, without a library buffer in between.
qint64 writeStandardOutput(const char* data, qint64 size) {
#ifdef _WIN32
    return _write(1, data, static_cast<unsigned>(std::min<qint64>(size, 1 << 30)));
#else
    return ::write(1, data, static_cast<size_t>(size));
#endif
}

}  // namespace

WordSink::WordSink(const QString& path) : m_path(path) {
    if (path.isEmpty()) return;
    m_file = std::make_unique<QSaveFile>(path);
    // A device or a pipe named on purpose (/dev/stdout, a FIFO) cannot be replaced; it is
    // written directly.
    const QFileInfo target(path);
    m_file->setDirectWriteFallback(target.exists() && !target.isFile());
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) fail(m_file->errorString());
}

WordSink::~WordSink() = default;

bool WordSink::write(QByteArrayView bytes) {
    if (m_readerGone) return false;
    qint64 done = 0;
    while (done < bytes.size()) {
        qint64 written;
        if (m_file) {
            written = m_file->write(bytes.data() + done, bytes.size() - done);
            // QFile takes a short write for success; writing the rest brings out the reason.
            if (written <= 0) fail(m_file->errorString());
        } else {
            written = writeStandardOutput(bytes.data() + done, bytes.size() - done);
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
    if (m_file && !m_file->commit()) fail(m_file->errorString());
}

void WordSink::fail(const QString& reason) const {
    const QString where = m_path.isEmpty() ? QStringLiteral("standard output") : m_path;
    throw CliFailure{CliFailure::Runtime, where + QStringLiteral(": ") + reason};
}
