#pragma once

#include "WordNetIndex.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// WordNet one sense at a time: a synset's words and pointers, and how often WordNet's corpus
// tagged a word in it (cntlist.rev's sense keys, lemma%type:file:id::).
namespace wordnet {

struct Pointer {
    QByteArray symbol;  // "@" hypernym, "@i" instance hypernym, "+" derivation, ...
    qint64 offset = 0;
    char part = 'n';  // n, v, a, s or r
    int source = 0;   // the word of this synset it leads from, from 1; 0: the synset as a whole
    int target = 0;   // and the word of the other it leads to
};

struct Synset {
    QStringList words;  // as spelt there
    QList<int> ids;     // each word's lexical id, its sense keys' third number
    QList<Pointer> pointers;
};

// The synset at `offset` of `part`'s data file; exits with a message when there is none.
Synset synsetAt(const Part& part, qint64 offset);

// The offsets of the synsets `offset`'s synset is a kind or an instance of.
QList<qint64> hypernymsOf(const Part& part, qint64 offset);

class SenseCounts {
public:
    explicit SenseCounts(const QString& dir);
    // How often `lemma` (lower case) was tagged in the sense at `offset` of `part`.
    int of(const QString& lemma, const Part& part, qint64 offset) const;

private:
    QHash<QString, int> m_counts;  // "lemma%type:file:id" -> times tagged
};

}  // namespace wordnet
