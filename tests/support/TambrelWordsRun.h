#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

// tambrel-words as a user runs it: the built program (TAMBREL_WORDS_PROGRAM, defined for the
// suites that start it) with these arguments, its exit status, standard output and standard
// error. A given process carries the environment, the redirections or the pipe a case needs.
struct WordsRun {
    int status = -1;  // -1: it crashed or did not end
    QByteArray out;
    QString err;
};

inline WordsRun runTambrelWords(const QStringList& arguments, QProcess* process = nullptr) {
    // Every run of the suites ends within a second or two, even under the sanitizers; one that
    // has not ended by this limit hangs, and is stopped and said so.
    constexpr int kLimitMs = 10000 * TAMBREL_TEST_TIME_SCALE;
    QProcess own;
    QProcess& p = process ? *process : own;
    p.start(TAMBREL_WORDS_PROGRAM, arguments);
    if (!p.waitForFinished(kLimitMs)) {
        if (p.state() == QProcess::NotRunning) return {-1, {}, p.errorString()};
        p.kill();
        p.waitForFinished();
        return {-1, {}, QStringLiteral("did not end within %1 s").arg(kLimitMs / 1000)};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            QString::fromUtf8(p.readAllStandardError())};
}
