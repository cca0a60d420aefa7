#include "AsNobody.h"

#include <QFile>
#include <QTemporaryFile>

// No other user to become: a file stripped of its rights shows whether they bind this one.
// Windows keeps only a read-only flag, so reading is never refused and the cases that need an
// unreadable file skip.
AsNobody::AsNobody() {
    QTemporaryFile probe;
    if (!probe.open()) return;
    probe.close();
    QFile::setPermissions(probe.fileName(), QFileDevice::Permissions());
    QFile reader(probe.fileName()), writer(probe.fileName());
    m_bound = !reader.open(QIODevice::ReadOnly) && !writer.open(QIODevice::Append);
    reader.close();
    writer.close();
    QFile::setPermissions(probe.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

AsNobody::~AsNobody() = default;

// No other user to start a program as.
bool AsNobody::startAsNobody(QProcess&) {
    return false;
}
