#pragma once

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <cstdlib>
#include <stdexcept>

// The word list the program ships, read from data/words.txt of the source tree
// ($TAMBREL_SOURCE_DIR, or the current folder when it is not set).
inline QStringList realWordList() {
    const char* root = std::getenv("TAMBREL_SOURCE_DIR");
    const QString path =
        QString::fromLocal8Bit(root ? root : ".") + QStringLiteral("/data/words.txt");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        throw std::runtime_error("cannot read " + path.toStdString() +
                                 " (set TAMBREL_SOURCE_DIR to the source tree)");
    }
    QStringList words;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    QString line;
    while (in.readLineInto(&line)) words.append(line);
    return words;
}
