#include "cli/Descriptors.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <system_error>

namespace descriptors {

qint64 write(int fd, const char* data, qint64 size) {
    return ::write(fd, data, static_cast<size_t>(size));
}

int openInPlace(const QString& path) {
    return ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
}

void close(int fd) {
    ::close(fd);
}

QFileDevice::Permissions newFilePermissions() {
    // Read and write for all, less the user's mask.
    QFileDevice::Permissions all = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                   QFileDevice::ReadUser | QFileDevice::WriteUser |
                                   QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                   QFileDevice::ReadOther | QFileDevice::WriteOther;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    if (mask & S_IWGRP) all &= ~QFileDevice::WriteGroup;
    if (mask & S_IRGRP) all &= ~QFileDevice::ReadGroup;
    if (mask & S_IWOTH) all &= ~QFileDevice::WriteOther;
    if (mask & S_IROTH) all &= ~QFileDevice::ReadOther;
    return all;
}

bool writtenInPlace(const QFileInfo& target) {
    if (!target.exists()) return false;
    const auto open = [](const QString& path) { return path.startsWith(QStringLiteral("/proc/")); };
    return !target.isFile() || open(target.absoluteFilePath()) ||
           (target.isSymLink() && open(target.symLinkTarget()));
}

QString replace(const QString& from, const QString& to) {
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(from.toStdU16String()),
                            std::filesystem::path(to.toStdU16String()), error);
    return error ? QString::fromStdString(error.message()) : QString();
}

}  // namespace descriptors
