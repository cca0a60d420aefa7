#include "TopicRule.h"

#include "core/Topics.h"

#include <QSet>

#include <algorithm>

namespace topic_rule {

namespace {

using wordnet::Part;

// A word is about a topic when its senses there carry at least a quarter of its uses.
constexpr qint64 kShareDivisor = 4;
// Where the corpus tags a word little or not at all, WordNet's own picture stands in for as
// many uses as this: shared among the senses by how many kinds each has below it.
constexpr qint64 kPriorUses = 2;

constexpr int kAnimalFile = 5, kFoodFile = 13, kPersonFile = 18, kPlantFile = 20, kTopsFile = 3;

struct Pointer {
    QByteArray symbol;
    qint64 offset;
};

// One line of a data file: offset lex_filenum ss_type w_cnt word lex_id ... p_cnt pointers...
struct Synset {
    char type = 0;
    QList<QPair<QByteArray, int>> words;  // as spelt there, with their lexical ids
    QList<Pointer> pointers;
};

Synset synsetAt(const QByteArray& data, qint64 offset) {
    // Not the gloss, after " | ".
    qsizetype end = data.indexOf('\n', offset);
    if (end < 0) end = data.size();
    if (const qsizetype gloss = data.indexOf('|', offset); gloss >= 0 && gloss < end) end = gloss;
    const QList<QByteArray> fields = data.mid(offset, end - offset).split(' ');
    Synset synset;
    synset.type = fields.value(2).isEmpty() ? '\0' : fields.value(2).front();
    const int count = fields.value(3).toInt(nullptr, 16);
    qsizetype i = 4;
    for (int w = 0; w < count; ++w, i += 2)
        synset.words.append(
            {fields.value(i).split('(').value(0), fields.value(i + 1).toInt(nullptr, 16)});
    const int pointers = fields.value(i++).toInt();
    for (int p = 0; p < pointers; ++p, i += 4)
        synset.pointers.append({fields.value(i), fields.value(i + 1).toLongLong()});
    return synset;
}

// "n" 1, "v" 2, "a" 3, "r" 4, "s" (an adjective satellite) 5: a sense key's synset type.
int keyType(char type) {
    return 1 + static_cast<int>(QByteArrayView("nvars").indexOf(type));
}

}  // namespace

Topics::Topics(const std::array<Part, 4>& parts, const QString& dir) : m_parts(parts) {
    // lemma%type:file:id:head:headid number count; a satellite's head adds nothing the
    // lemma, type, file and id do not tell.
    for (const QByteArray& line : wordnet::readAll(dir + "/cntlist.rev").split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 3) continue;
        const QByteArray key = fields[0].split(':').mid(0, 3).join(':');
        m_uses[QString::fromUtf8(key)] += fields[2].toInt();
    }
    m_animal = rootOf("animal", kTopsFile);
    m_plant = rootOf("plant", kTopsFile);
    m_person = rootOf("person", kTopsFile);
    m_produce = {rootOf("produce", kFoodFile), rootOf("foodstuff", kFoodFile),
                 rootOf("edible_nut", kFoodFile)};
}

qint64 Topics::rootOf(const char* lemma, int file) const {
    const Part& nouns = m_parts[0];
    for (const qint64 offset : nouns.senses.value(QString::fromLatin1(lemma)))
        if (nouns.lexicographerFile(offset) == file) return offset;
    wordnet::fail(QStringLiteral("no noun '%1' in lexicographer file %2").arg(lemma).arg(file));
}

int Topics::usesOf(std::size_t part, const QString& lemma, qint64 offset) const {
    const Synset synset = synsetAt(m_parts[part].data, offset);
    const QByteArray spelt = lemma.toUtf8();
    for (const auto& [word, id] : synset.words)
        if (word == spelt)
            return m_uses.value(
                lemma + u'%' +
                QStringLiteral("%1:%2:%3")
                    .arg(keyType(synset.type))
                    .arg(m_parts[part].lexicographerFile(offset), 2, 10, QChar(u'0'))
                    .arg(id, 2, 10, QChar(u'0')));
    return 0;
}

Topics::Links Topics::linksOf(qint64 offset) const {
    if (const auto known = m_links.constFind(offset); known != m_links.cend()) return *known;
    Links links;
    for (const Pointer& pointer : synsetAt(m_parts[0].data, offset).pointers) {
        if (pointer.symbol == "@" || pointer.symbol == "@i") links.parents << pointer.offset;
        if (pointer.symbol == "~") links.kinds << pointer.offset;
    }
    m_links.insert(offset, links);
    return links;
}

// The noun itself and every kind below it, as often as WordNet's tree reaches it: "whale" the
// cetacean (its sperm whales, dolphins, ...) has 32, "whale" a very large person 1.
qint64 Topics::kindsOf(qint64 offset) const {
    if (const auto known = m_kinds.constFind(offset); known != m_kinds.cend()) return *known;
    qint64 kinds = 1;
    for (const qint64 kind : linksOf(offset).kinds) kinds += kindsOf(kind);
    m_kinds.insert(offset, kinds);
    return kinds;
}

bool Topics::isUnder(qint64 offset, qint64 root) const {
    QList<qint64> open{offset};
    QSet<qint64> seen;
    while (!open.isEmpty()) {
        const qint64 at = open.takeLast();
        if (at == root) return true;
        if (seen.contains(at)) continue;
        seen.insert(at);
        open.append(linksOf(at).parents);
    }
    return false;
}

// Whether a sense files the word under its own topic. One with the animals or the plants must be
// a kind of them, below what WordNet puts right under "animal" or "plant": not a part ("wing",
// "tail", "leaf") nor what any of them can be ("male", "young", "pet"). One with people must be
// a person: not a god nor a monster.
bool Topics::counts(const Sense& sense) const {
    if (sense.part != 0) return true;
    const auto kindOf = [&](qint64 root) {
        return !linksOf(sense.offset).parents.contains(root) && isUnder(sense.offset, root);
    };
    switch (sense.file) {
        case kAnimalFile:
            return kindOf(m_animal);
        case kPlantFile:
            return kindOf(m_plant);
        case kPersonFile:
            return isUnder(sense.offset, m_person);
        default:
            return true;
    }
}

QList<Topics::Sense> Topics::sensesOf(const QString& word, const QStringList& partNames) const {
    QList<Sense> senses;
    for (std::size_t i = 0; i < m_parts.size(); ++i) {
        const Part& part = m_parts[i];
        if (!partNames.contains(QString::fromLatin1(part.name))) continue;
        for (const base_forms::BaseForm& form :
             base_forms::baseForms(word, static_cast<base_forms::Part>(i), part.lexicon)) {
            QHash<QString, QList<Sense>>& known = m_senses[i];
            auto at = known.find(form.base);
            if (at == known.end()) {
                QList<Sense> own;
                for (const qint64 offset : part.senses.value(form.base)) {
                    Sense sense{i, offset, part.lexicographerFile(offset),
                                usesOf(i, form.base, offset), i == 0 ? kindsOf(offset) : 1};
                    sense.counts = counts(sense);
                    sense.produce =
                        sense.file == kFoodFile && std::ranges::any_of(m_produce, [&](qint64 root) {
                            return isUnder(offset, root);
                        });
                    own.append(sense);
                }
                at = known.insert(form.base, own);
            }
            senses.append(*at);
        }
    }
    return senses;
}

std::uint64_t Topics::of(const QString& word, const QStringList& partNames) const {
    const QList<Sense> senses = sensesOf(word, partNames);
    if (senses.isEmpty()) return 0;
    // A first part WordNet does not describe (a pronoun, "must" as a verb) is the word's main
    // use: its share of the uses is WordNet's picture's, and it files the word nowhere.
    const auto first = std::ranges::find_if(m_parts, [&](const Part& part) {
        return QString::fromLatin1(part.name) == partNames.value(0);
    });
    const bool pictured =
        first != m_parts.end() &&
        std::ranges::any_of(senses, [&](const Sense& s) { return &m_parts[s.part] == &*first; });
    qint64 uses = 0, kinds = 0;
    for (const Sense& sense : senses) {
        uses += sense.uses;
        kinds += sense.kinds;
    }
    // A plant that the same word names as a fruit, a vegetable, a grain or a nut is that food
    // first: "carrot", "corn", "peanut" (not "grass", whose food is fodder).
    const bool produce = std::ranges::any_of(senses, &Sense::produce);
    // Weights in units of 1/kinds of a use, so that every comparison is exact.
    std::array<qint64, words::topics::kTopicCount> weight{};
    for (const Sense& sense : senses) {
        int file = sense.file;
        if (produce && file == kPlantFile)
            file = kFoodFile;
        else if (!sense.counts)
            continue;
        weight[file] += sense.uses * kinds + (pictured ? kPriorUses * sense.kinds : 0);
    }
    const qint64 all = (uses + kPriorUses) * kinds;
    std::uint64_t mask = 0;
    for (std::size_t file = 0; file < weight.size(); ++file)
        if (weight[file] > 0 && weight[file] * kShareDivisor >= all && words::topics::isTopic(file))
            mask |= std::uint64_t{1} << file;
    return mask;
}

}  // namespace topic_rule
