#pragma once

#include "WordNetIndex.h"
#include "WordNetSenses.h"

#include <QList>
#include <QSet>
#include <QString>

#include <array>

// Which of a word's noun senses are what it mainly means: those that carry a real share of its
// uses, counted in WordNet's tagged corpus across every part of speech.
//
// - A function word (the reviewed list) has none: it is used mostly as one, which WordNet does
//   not count.
// - The word's noun is its base form ("apples" -> "apple"; "café" looked up as "cafe").
// - The noun's uses: its senses' tags, plus the tags of the base's verb senses that WordNet
//   derives from one of its senses that is a thing made (to saw is to use a saw), plus one for
//   each sense whose first word it is (a word is the usual name of what it heads).
// - The noun must have at least a fifth of all uses. The others are, for a noun of its own, its
//   own uses as a verb, adjective or adverb, and when nothing of its own is tagged at all, its
//   uses as another word's form ("drove" is "drive"); for an inflected form, the uses of every
//   word it can be a form of ("does" is mostly "do").
// - Its main senses are the noun senses with a fifth of its tags, the most tagged first; with
//   none tagged, those with a fifth of the verb uses derived from them; with none of those
//   either, the living things it is the name of and its foods (an untagged "cherry" is the tree
//   and the fruit, "ostrich" the bird), else the first sense it heads, else every sense.
class KindRule {
public:
    KindRule(const std::array<wordnet::Part, 4>& parts, const wordnet::SenseCounts& counts,
             const QSet<QString>& functionWords)
        : m_parts(parts), m_counts(counts), m_functionWords(functionWords) {}

    // WordNet offsets in data.noun, the main one first.
    QList<qint64> mainSenses(const QString& word) const;

private:
    // Per sense, the tags of the verb senses derived from it; returns their sum, each verb sense
    // counted once.
    int creditVerbUses(const QString& base, const QList<qint64>& senses, QList<int>& credit) const;
    // The tags of the other readings of `key`, whose noun is `base`.
    int otherUses(const QString& key, const QString& base, bool nounTagged, int credited) const;

    const std::array<wordnet::Part, 4>& m_parts;
    const wordnet::SenseCounts& m_counts;
    const QSet<QString>& m_functionWords;
};
