/*
 * Resolves the program's folder: a test override first, then TAMBREL_APP_DIR, then the
 * executable's folder.
 */
#include "shell/AppFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace app_folder {

namespace {
// Created on first use.
QString& overridden() {
    static QString folder;
    return folder;
}
}  // namespace

QString path() {
    if (!overridden().isEmpty()) return overridden();
    const QString fromEnvironment = qEnvironmentVariable("TAMBREL_APP_DIR");
    // Cleaned so file() adds no second slash: "/opt/t/" becomes "/opt/t".
    if (!fromEnvironment.isEmpty()) return QDir::cleanPath(fromEnvironment);
    return QCoreApplication::applicationDirPath();
}

QString file(const QString& name) {
    return path() + QLatin1Char('/') + name;
}

void setOverride(const QString& folder) {
    overridden() = folder;
}

}  // namespace app_folder
