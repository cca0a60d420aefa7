#include "shell/FileLookup.h"

#include <QDir>
#include <QFileInfo>

bool fileExists(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool ordinaryFileExists(const QString& path) {
    if (path.isEmpty()) return false;
    const QFileInfo info(path);
    return info.isFile() && !info.isHidden();
}

QString firstOrdinaryFile(const QString& folder) {
    // Without QDir::Hidden and QDir::System the listing leaves out what the program must not
    // pick up, on every platform; Unsorted keeps the file system's own order.
    const QStringList names = QDir(folder).entryList(QDir::Files, QDir::Unsorted);
    return names.isEmpty() ? QString() : names.first();
}
