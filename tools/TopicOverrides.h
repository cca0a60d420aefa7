#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace topic_rule {

// The entries an inflected word can be a form of, per part of speech in base_forms::Part's
// order (noun, verb, adjective, adverb).
using Bases = std::array<QStringList, 4>;

// The reviewed list (data/topic-overrides.tsv) that has the last word where WordNet and its
// corpus file a word where a quiz host would not look, or miss it: word TAB topic TAB keep|drop
// TAB why, "#" starting a comment. The topic is named as --topic takes it ("animal", "body",
// "verb.body"). A line holds for the word and for every inflected form of it through the part
// of speech of the topic: "queen animal drop" for "queens" too, and "bear animal keep" for
// "bears" but never for "bore", which is the verb's.
class Overrides {
public:
    // Reads the list at `path`; exits with a message when it cannot be read.
    explicit Overrides(const QString& path);

    // The lines left out, as "line N: why": malformed, of an unknown topic, or a word and topic
    // a second time.
    const QStringList& problems() const { return m_problems; }

    // `topics` (a mask, words::topics' bits) of `word`, whose bases are `bases`, as the list
    // leaves them.
    std::uint64_t apply(const QString& word, const Bases& bases, std::uint64_t topics) const;

    // The lines that have changed no word's topics so far, as "line N: word topic": a line the
    // rule already agrees with is one the list no longer needs.
    QStringList idle() const;

private:
    struct Line {
        int number;
        QString word, topic;
        std::uint64_t topics;
        bool keep;
    };
    QHash<QString, QList<Line>> m_lines;  // by word
    QStringList m_problems;
    mutable QSet<int> m_used;  // line numbers
};

}  // namespace topic_rule
