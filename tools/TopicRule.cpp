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

constexpr int kAnimalFile = 5, kFoodFile = 13, kPersonFile = 18, kPlantFile = 20, kTopsFile = 3,
              kVerbBodyFile = 29, kVerbChangeFile = 30;
constexpr std::size_t kNouns = 0, kVerbs = 1;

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

Topics::Topics(const std::array<Part, 4>& parts, const QString& dir, const QString& overrides)
    : m_parts(parts), m_overrides(overrides) {
    if (!m_overrides.problems().isEmpty())
        wordnet::fail(overrides + QStringLiteral(": ") +
                      m_overrides.problems().join(QStringLiteral("; ")));
    // lemma%type:file:id:head:headid number count; a satellite's head adds nothing the
    // lemma, type, file and id do not tell.
    for (const QByteArray& line : wordnet::readAll(dir + "/cntlist.rev").split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 3) continue;
        const QByteArray key = fields[0].split(':').mid(0, 3).join(':');
        m_uses[QString::fromUtf8(key)] += fields[2].toInt();
    }
    m_animal = senseOf(kNouns, "animal.1", kTopsFile);
    m_plant = senseOf(kNouns, "plant.2", kTopsFile);
    m_person = senseOf(kNouns, "person.1", kTopsFile);
    m_human = senseOf(kNouns, "human.1", kAnimalFile);
    m_fodder = senseOf(kNouns, "feed.1", kFoodFile);
    m_produce = {senseOf(kNouns, "produce.1", kFoodFile), senseOf(kNouns, "foodstuff.2", kFoodFile),
                 senseOf(kNouns, "edible_nut.1", kFoodFile)};
    // WordNet's verbs of the body that are no doing or suffering of the body: care ("treat", and
    // "better": to wash, groom, cure, relieve), clothes ("dress", "clothe", "undress", "wear")
    // and conduct ("behave": to act, joke, bungle); but what the body does of itself, which
    // WordNet puts under conduct (sneeze, blink), is the body's.
    for (const char* sense :
         {"treat.3", "dress.1", "dress.2", "undress.1", "wear.1", "wear.2", "wear.5", "behave.1"})
        m_care << senseOf(kVerbs, QString::fromLatin1(sense), kVerbBodyFile);
    m_care << senseOf(kVerbs, "better.2", kVerbChangeFile);
    m_reflexes << senseOf(kVerbs, "act_involuntarily.1", kVerbBodyFile);
}

// "plant.2": the second sense WordNet lists of the lemma, which must lie in lexicographer file
// `file`, lest another edition of WordNet number its senses otherwise unnoticed.
qint64 Topics::senseOf(std::size_t part, const QString& lemmaDotN, int file) const {
    const QString lemma = lemmaDotN.section(u'.', 0, 0);
    const qint64 offset =
        m_parts[part].senses.value(lemma).value(lemmaDotN.section(u'.', 1).toInt() - 1, -1);
    if (offset < 0 || m_parts[part].lexicographerFile(offset) != file)
        wordnet::fail(QStringLiteral("no %1 '%2' in lexicographer file %3")
                          .arg(QString::fromLatin1(m_parts[part].name), lemmaDotN)
                          .arg(file));
    return offset;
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

Topics::Links Topics::linksOf(std::size_t part, qint64 offset) const {
    QHash<qint64, Links>& cache = m_links[part];
    if (const auto known = cache.constFind(offset); known != cache.cend()) return *known;
    Links links;
    for (const Pointer& pointer : synsetAt(m_parts[part].data, offset).pointers) {
        if (pointer.symbol == "@" || pointer.symbol == "@i") links.parents << pointer.offset;
        if (pointer.symbol == "~") links.kinds << pointer.offset;
    }
    cache.insert(offset, links);
    return links;
}

// The noun itself and every kind below it, as often as WordNet's tree reaches it: "whale" the
// cetacean (its sperm whales, dolphins, ...) has 32, "whale" a very large person 1.
qint64 Topics::kindsOf(qint64 offset) const {
    if (const auto known = m_kinds.constFind(offset); known != m_kinds.cend()) return *known;
    qint64 kinds = 1;
    for (const qint64 kind : linksOf(kNouns, offset).kinds) kinds += kindsOf(kind);
    m_kinds.insert(offset, kinds);
    return kinds;
}

bool Topics::isUnder(std::size_t part, qint64 offset, qint64 root) const {
    return isUnderAny(part, offset, {root});
}

bool Topics::isUnderAny(std::size_t part, qint64 offset, const QList<qint64>& roots) const {
    QList<qint64> open{offset};
    QSet<qint64> seen;
    while (!open.isEmpty()) {
        const qint64 at = open.takeLast();
        if (roots.contains(at)) return true;
        if (seen.contains(at)) continue;
        seen.insert(at);
        open.append(linksOf(part, at).parents);
    }
    return false;
}

// Whether a sense files the word under its own topic. One with the animals or the plants must be
// a kind of them, below what WordNet puts right under "animal" or "plant": not a part ("wing",
// "tail", "leaf") nor what any of them can be ("male", "young", "pet"), nor a human ("humans",
// "mankind"). One with people must be a person: not a god nor a monster. One with foods must be
// for people, not fodder ("hay", "feed"). A verb of the body must be what the body does or
// suffers, not what is done to it or how one behaves.
bool Topics::counts(const Sense& sense) const {
    const auto kindOf = [&](qint64 root) {
        return !linksOf(kNouns, sense.offset).parents.contains(root) &&
               isUnder(kNouns, sense.offset, root);
    };
    if (sense.part == kVerbs)
        return sense.file != kVerbBodyFile || !isUnderAny(kVerbs, sense.offset, m_care) ||
               isUnderAny(kVerbs, sense.offset, m_reflexes);
    if (sense.part != kNouns) return true;
    switch (sense.file) {
        case kAnimalFile:
            return kindOf(m_animal) && !isUnder(kNouns, sense.offset, m_human);
        case kPlantFile:
            return kindOf(m_plant);
        case kPersonFile:
            return isUnder(kNouns, sense.offset, m_person);
        case kFoodFile:
            return !isUnder(kNouns, sense.offset, m_fodder);
        default:
            return true;
    }
}

QList<Topics::Sense> Topics::sensesOf(const QString& word, const QStringList& partNames,
                                      Bases& bases) const {
    QList<Sense> senses;
    for (std::size_t i = 0; i < m_parts.size(); ++i) {
        const Part& part = m_parts[i];
        if (!partNames.contains(QString::fromLatin1(part.name))) continue;
        for (const base_forms::BaseForm& form :
             base_forms::baseForms(word, static_cast<base_forms::Part>(i), part.lexicon)) {
            bases[i] << form.base;
            QHash<QString, QList<Sense>>& known = m_senses[i];
            auto at = known.find(form.base);
            if (at == known.end()) {
                QList<Sense> own;
                for (const qint64 offset : part.senses.value(form.base)) {
                    Sense sense{i, offset, part.lexicographerFile(offset),
                                usesOf(i, form.base, offset), i == 0 ? kindsOf(offset) : 1};
                    sense.counts = counts(sense);
                    sense.produce =
                        sense.file == kFoodFile && isUnderAny(kNouns, offset, m_produce);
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
    Bases bases;
    const QList<Sense> senses = sensesOf(word, partNames, bases);
    if (senses.isEmpty()) return m_overrides.apply(word, bases, 0);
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
    return m_overrides.apply(word, bases, mask);
}

}  // namespace topic_rule
