#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QStringList>

#include <cstdlib>

// The full word list the program ships, read from the source tree.
inline QString wordListPath() {
    return QStringLiteral(TAMBREL_SOURCE_DIR "/data/words.txt");
}

inline QStringList fullWordList() {
    QFile file(wordListPath());
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Milliseconds a shell command takes, output discarded.
inline double commandMs(const QString& command) {
    QElapsedTimer timer;
    timer.start();
    const int status = std::system(qPrintable(command + QStringLiteral(" >/dev/null")));
    const double ms = timer.nsecsElapsed() / 1e6;
    return status == 0 ? ms : -1;
}
