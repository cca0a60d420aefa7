#include "results/SpreadsheetProgram.h"

#include "shell/StepFailure.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace spreadsheet_program {

QString find() {
    const QString named = qEnvironmentVariable("TAMBREL_SPREADSHEET").trimmed();
    if (named.isEmpty()) return QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (!named.contains(QLatin1Char('/'))) return QStandardPaths::findExecutable(named);
    const QFileInfo file(named);
    return file.isFile() && file.isExecutable() ? file.absoluteFilePath() : QString();
}

QStringList arguments(const QString& file) {
    QStringList result = QProcess::splitCommand(qEnvironmentVariable("TAMBREL_SPREADSHEET_ARGS"));
    result << QStringLiteral("--calc") << QStringLiteral("-n") << file;
    return result;
}

void open(const QString& program, const QString& file) {
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments(file));
    // The program outlives us; it must not write into our terminal or hold our pipes.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    if (!process.startDetached()) {
        throw StepFailure(
            QStringLiteral("Cannot start %1: %2").arg(program, process.errorString()));
    }
}

}  // namespace spreadsheet_program
