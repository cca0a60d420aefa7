#pragma once

#include <QFileDevice>
#include <QFileInfo>
#include <QString>

// What WordSink needs of the system beneath Qt: raw descriptors and the rules for names that
// stand for something already open. One definition per platform, chosen by the build.
namespace descriptors {

// Straight to the system, without a library buffer in between; -1 with errno on failure.
qint64 write(int fd, const char* data, qint64 size);
// Opens an existing file or device for appending, in binary; -1 with errno on failure.
int openInPlace(const QString& path);
void close(int fd);
// What a newly created file would get on this system.
QFileDevice::Permissions newFilePermissions();
// Names that stand for something already open or for a device (/dev/stdout, /proc/self/fd/1,
// NUL, CON): they are written in place, after what they hold, since replacing or emptying them
// would lose what the shell already wrote there.
bool writtenInPlace(const QFileInfo& target);
// Puts the closed file `from` in the place of `to` in one step, replacing it: the system's
// reason when that fails, "" otherwise.
QString replace(const QString& from, const QString& to);

}  // namespace descriptors
