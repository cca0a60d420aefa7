#pragma once

#include "core/WordBlock.h"
#include "generation/CoreText.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <string_view>

// Writes a word database (table `words`, text column `word`) holding exactly these words.
void writeWordDb(const QString& path, const QStringList& words);

// One row of table `word_info` (see results/WordDetails.h).
struct TestWordInfo {
    QString word;
    int level;
    QString pos;          // comma-separated
    QString definitions;  // a line per part of speech
};

// Adds table `word_info` with these rows to an existing word database.
void addWordInfo(const QString& path, const QList<TestWordInfo>& rows);

// One row of table `word_sound` (see core/WordDatabase.h), its pronunciations as text
// ("k ae1 t;..."), packed as the database keeps them.
struct TestWordSound {
    QString word;
    QString pronunciations;
    quint64 topics = 0;
};

// Adds tables `word_sound`, `sounds_beyond_list` (word, pronunciations as text) and
// `letter_sounds` (the rules' text, none when empty) to an existing word database.
void addWordSounds(const QString& path, const QList<TestWordSound>& rows,
                   const QList<QPair<QString, QString>>& beyond = {},
                   const QByteArray& letterRules = {});

// What kind of thing words are (core/WordKinds.h), loaded as the database build loads it: the
// tree's senses, numbered from 1 in this order, and per word its kinds and, for a noun of
// WordNet's own, its senses (0: one no word is a kind of). Needs table `word_sound`.
struct TestKindSense {
    QString name;
    QList<quint32> parents;
    QString definition = {};
};
struct TestWordKinds {
    QString word;
    QList<quint32> kinds;
    QList<quint32> senses = {};
};
void addWordKinds(const QString& path, const QList<TestKindSense>& tree,
                  const QList<TestWordKinds>& words);

// One row of table `word_spellings` (see core/Spelling.h): the spellings that have the word by
// their short names ("gb,gb-ize,ca,au"), and its American form, none when empty.
struct TestWordSpelling {
    QString word;
    QString spellings;
    QString american;
};

// Adds table `word_spellings` with these rows to an existing word database.
void addWordSpellings(const QString& path, const QList<TestWordSpelling>& rows);

// Adds the packed copy of the words (and its triggers) that the shipped database carries.
void addWordPack(const QString& path);

// Runs SQL on a test database (a table of the wrong shape, ...).
void execOnWordDb(const QString& path, const QString& sql);

// A run's words as the list shows them, through the window's own edge.
inline QString shown(std::string_view word) {
    return FromCore()(word);
}
inline QStringList shownWords(const words::WordBlock& block) {
    QStringList all;
    for (std::size_t i = 0; i < block.size(); ++i) all.append(shown(block[i]));
    return all;
}
