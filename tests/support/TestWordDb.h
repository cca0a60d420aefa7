#pragma once

#include <QString>
#include <QStringList>

// Writes a word database (table `words`, text column `word`) holding exactly these words.
void writeWordDb(const QString& path, const QStringList& words);
