/*
 * Gives workbooks a private folder under the user's cache location, makes empty, uniquely named
 * workbook files in it, and deletes the old ones by their modification time. Callers get the
 * folder from path() and pass it to prune and newFile.
 */
#include "results/ExportFolder.h"

#include "shell/StepFailure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace export_folder {

namespace {
const QString kPrefix = QStringLiteral("workbook-");
const QString kSuffix = QStringLiteral(".xlsx");
}  // namespace

QString path() {
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    // An empty result means Qt knows no writable cache location on this system.
    if (cache.isEmpty())
        throw StepFailure(QStringLiteral("No cache folder to write the workbook to."));
    const QString folder = QDir(cache).filePath(QStringLiteral("spreadsheets"));
    if (!QDir().mkpath(folder)) {
        throw StepFailure(QStringLiteral("Cannot create the folder %1.").arg(folder));
    }
    // Set on every call, so a folder that already existed gets the same owner-only rights.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}

void prune(const QString& folder, const QDateTime& now) {
    const QDir dir(folder);
    // The pattern matches only names newFile makes, such as "workbook-*.xlsx", so other files in
    // the folder stay; hidden ones are matched too.
    const QFileInfoList files =
        dir.entryInfoList({kPrefix + QLatin1Char('*') + kSuffix}, QDir::Files | QDir::Hidden);
    for (const QFileInfo& file : files) {
        // A file 3600 seconds old stays and one 3601 seconds old goes; a modification time later
        // than `now` gives a negative age and stays.
        if (file.lastModified().secsTo(now) > kKeepSeconds) QFile::remove(file.absoluteFilePath());
    }
}

QString newFile(const QString& folder) {
    // QTemporaryFile replaces XXXXXX with unique characters; without setAutoRemove(false) the file
    // would be deleted when `file` goes at return.
    QTemporaryFile file(QDir(folder).filePath(kPrefix + QStringLiteral("XXXXXX") + kSuffix));
    file.setAutoRemove(false);
    if (!file.open()) {
        throw StepFailure(
            QStringLiteral("Cannot create a workbook in %1: %2").arg(folder, file.errorString()));
    }
    return file.fileName();
}

}  // namespace export_folder
