/*
 * Picks the spreadsheet program to start and its extra arguments, both from environment variables.
 */
#include "results/SpreadsheetProgram.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace spreadsheet_program {

QString find() {
    const QString named = qEnvironmentVariable("TAMBREL_SPREADSHEET").trimmed();
    if (named.isEmpty()) return QStandardPaths::findExecutable(QStringLiteral("soffice"));
    // Without a slash the value is a name searched on the PATH.
    if (!named.contains(QLatin1Char('/'))) return QStandardPaths::findExecutable(named);
    const QFileInfo file(named);
    return file.isFile() && file.isExecutable() ? file.absoluteFilePath() : QString();
}

QStringList arguments() {
    // Unset gives an empty list.
    return QProcess::splitCommand(qEnvironmentVariable("TAMBREL_SPREADSHEET_ARGS"));
}

}  // namespace spreadsheet_program
