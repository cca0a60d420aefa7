#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// A file's bytes as the tests compare them; a file that cannot be read gives a marker no
// test writes.
inline QByteArray contents(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return "<unreadable>";
    return file.readAll();
}

inline bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
