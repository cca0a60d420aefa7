#pragma once

#include "BaseForms.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <array>

// WordNet as the word-information tools read it (Debian's wordnet-base, /usr/share/wordnet):
// per part of speech its entries, the senses of each, its exception list and how often each
// sense was tagged in WordNet's corpus.
namespace wordnet {

// One part of speech as WordNet has it.
struct Part {
    const char* file;            // index.FILE, data.FILE, FILE.exc
    const char* name;            // as table word_info spells it
    std::array<int, 2> ssTypes;  // synset types of its sense keys
    base_forms::Lexicon lexicon;
    // lemma -> byte offsets in data.FILE of its synsets, most frequent first; only the synsets
    // that spell it in lower case (the index folds case: "us" stands for "US")
    QHash<QString, QList<qint64>> senses;
    QHash<QString, int> tagCount;  // lemma -> times tagged in WordNet's corpus
    QByteArray data;

    qint64 firstSense(const QString& lemma) const { return senses.value(lemma).value(0, -1); }
    // The lexicographer file (lexnames' number) of the synset at `offset`.
    int lexicographerFile(qint64 offset) const;
};

// Noun, verb, adjective and adverb, in base_forms::Part's order, read from `dir`. Exits with a
// message when a file is missing or malformed.
std::array<Part, 4> read(const QString& dir);

// The words of the synset at `offset` as spelt there ("US", "angstrom", "hi").
QStringList synsetWords(const QByteArray& data, qint64 offset);

// The definition in the gloss of the synset at `offset`: its examples and any further clauses left
// off, short enough for a tooltip line, and single-line text.
QString definitionAt(const Part& part, qint64 offset);

// The tools' own way out: "TOOL: message" on standard error, exit status 1. `tool` is the
// program's name, set by its main().
inline const char* tool = "wordnet";
[[noreturn]] void fail(const QString& message);
QByteArray readAll(const QString& path);

}  // namespace wordnet
