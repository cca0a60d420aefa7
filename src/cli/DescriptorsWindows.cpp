#include "cli/Descriptors.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <algorithm>

namespace descriptors {

qint64 write(int fd, const char* data, qint64 size) {
    return _write(fd, data, static_cast<unsigned>(std::min<qint64>(size, 1 << 30)));
}

int openInPlace(const QString& path) {
    return _wopen(reinterpret_cast<const wchar_t*>(path.utf16()),
                  _O_WRONLY | _O_APPEND | _O_BINARY);
}

void close(int fd) {
    _close(fd);
}

QFileDevice::Permissions newFilePermissions() {
    // Windows has no mask: a new file is writable, and its folder's access list does the rest.
    return QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
           QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::WriteGroup |
           QFileDevice::ReadOther | QFileDevice::WriteOther;
}

bool writtenInPlace(const QFileInfo& target) {
    // The reserved device names, in any folder and with any extension (NUL, nul.txt, CON).
    static const QStringList devices = {
        QStringLiteral("CON"),  QStringLiteral("PRN"),  QStringLiteral("AUX"),
        QStringLiteral("NUL"),  QStringLiteral("COM1"), QStringLiteral("COM2"),
        QStringLiteral("COM3"), QStringLiteral("COM4"), QStringLiteral("LPT1"),
        QStringLiteral("LPT2"), QStringLiteral("LPT3"), QStringLiteral("CONOUT$")};
    if (devices.contains(target.completeBaseName(), Qt::CaseInsensitive) ||
        devices.contains(target.fileName(), Qt::CaseInsensitive))
        return true;
    return target.exists() && !target.isFile();
}

QString replace(const QString& from, const QString& to) {
    // The C runtime's rename refuses to replace a file; MoveFileEx replaces it in one step.
    if (MoveFileExW(reinterpret_cast<const wchar_t*>(from.utf16()),
                    reinterpret_cast<const wchar_t*>(to.utf16()), MOVEFILE_REPLACE_EXISTING))
        return {};
    return qt_error_string(static_cast<int>(GetLastError()));
}

}  // namespace descriptors
