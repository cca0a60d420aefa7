#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <string>

// A path as the word core takes it: the bytes of the file's name on POSIX; on Windows UTF-8,
// which the core widens to the system's UTF-16, in the system's own separators, as the core's
// messages show it.
inline std::string corePath(const QString& path) {
#ifdef Q_OS_WIN
    return QDir::toNativeSeparators(path).toStdString();
#else
    return QFile::encodeName(path).toStdString();
#endif
}
