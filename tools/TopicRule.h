#pragma once

#include "TopicOverrides.h"
#include "WordNetIndex.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

// Which of WordNet's topics (its lexicographer files, bits as words::topics numbers them) a
// word is about: those of the senses that carry a real share of all its uses, nouns, verbs,
// adjectives and adverbs counted together, so that a word used mostly as an adjective ("entire",
// "young") is no animal for a rare noun sense, nor "does" for the deer it seldom is. A reviewed
// list (TopicOverrides.h) has the last word where WordNet and its corpus mislead.
namespace topic_rule {

class Topics {
public:
    // `parts` as wordnet::read gives them from `dir`, whose cntlist.rev counts the uses;
    // `overrides` the reviewed list's path.
    Topics(const std::array<wordnet::Part, 4>& parts, const QString& dir, const QString& overrides);

    // The topics of `word`, whose parts of speech the word list gives, the most used first (a
    // function word's own class first: "pronoun", or "verb" for "must").
    std::uint64_t of(const QString& word, const QStringList& partNames) const;

    // The reviewed list's lines that have changed no word's topics, as "line N: word topic".
    QStringList idleOverrides() const { return m_overrides.idle(); }

private:
    struct Sense {
        std::size_t part;
        qint64 offset;
        int file;
        qint64 uses;
        qint64 kinds;
        bool counts = true;    // files the word under its own topic (counts() says)
        bool produce = false;  // a fruit, a vegetable, a grain or a nut as food
    };
    // A noun's or a verb's links in WordNet's tree: what it is a kind (or an instance, or a
    // manner) of, and, of a noun, its kinds.
    struct Links {
        QList<qint64> parents, kinds;
    };
    Links linksOf(std::size_t part, qint64 offset) const;
    QList<Sense> sensesOf(const QString& word, const QStringList& partNames, Bases& bases) const;
    int usesOf(std::size_t part, const QString& lemma, qint64 offset) const;
    qint64 kindsOf(qint64 offset) const;
    bool isUnder(std::size_t part, qint64 offset, qint64 root) const;
    bool isUnderAny(std::size_t part, qint64 offset, const QList<qint64>& roots) const;
    bool counts(const Sense& sense) const;
    qint64 senseOf(std::size_t part, const QString& lemmaDotN, int file) const;

    const std::array<wordnet::Part, 4>& m_parts;
    Overrides m_overrides;
    QHash<QString, int> m_uses;  // "lemma%type:file:id" -> times tagged
    mutable std::array<QHash<QString, QList<Sense>>, 4> m_senses;  // per part, of a lemma
    mutable std::array<QHash<qint64, Links>, 2> m_links;           // nouns, verbs
    mutable QHash<qint64, qint64> m_kinds;
    qint64 m_animal, m_plant, m_person, m_human, m_fodder;
    QList<qint64> m_produce, m_care, m_reflexes;
};

}  // namespace topic_rule
