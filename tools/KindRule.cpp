/*
 * Picks the noun senses that a word mainly means, as WordNet offsets. mainSenses finds the word's
 * base noun (trying again with accents stripped) and collects each sense's tag count and whether
 * the base is the first word of that sense's synset. It then adds verb uses that creditVerbUses
 * traces to noun senses for made things, and tests the total against otherUses before choosing
 * which senses to return. m_parts is read as noun at index 0 and verb at index 1; m_parts,
 * m_counts and m_functionWords are all held by reference and only read.
 */
#include "KindRule.h"

#include <algorithm>
#include <numeric>

namespace {

using base_forms::Part;

// A real share of a word's uses is at least this part of them.
constexpr int kShare = 5;

// WordNet's lexicographer files of the senses that are living things or foods.
constexpr int kAnimal = 5, kArtifact = 6, kFood = 13, kPlant = 20;

// WordNet spells "café" without its accent.
QString withoutMarks(const QString& word) {
    // NFD splits "é" into "e" plus a combining accent, which is a non-spacing mark and is dropped
    // here, leaving "e".
    QString plain;
    for (const QChar c : word.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing) plain += c;
    return plain;
}

// `number` is a 1-based word position in the synset, as pointer sources and targets give it; a
// position out of range yields an empty QString.
bool isWord(const wordnet::Synset& synset, int number, const QString& lemma) {
    return synset.words.value(number - 1).toLower() == lemma;
}

// The senses whose share of `weight` is a real one, the heaviest first (WordNet's order among
// equals).
QList<qint64> heaviest(const QList<qint64>& senses, const QList<int>& weight) {
    const int total = std::reduce(weight.begin(), weight.end());
    QList<qsizetype> order(senses.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts indexes rather than senses, heaviest first; stable_sort keeps WordNet's order among
    // equal weights.
    std::ranges::stable_sort(order, std::greater{}, [&weight](qsizetype i) { return weight[i]; });
    QList<qint64> main;
    for (const qsizetype i : order)
        if (weight[i] > 0 && weight[i] * kShare >= total) main << senses[i];
    return main;
}

}  // namespace

// `credit` must have one slot per entry of `senses`. A verb sense linked to several noun senses
// adds its uses to each of them but only once to the returned sum.
int KindRule::creditVerbUses(const QString& base, const QList<qint64>& senses,
                             QList<int>& credit) const {
    const wordnet::Part& noun = m_parts[0];
    const wordnet::Part& verb = m_parts[1];
    int credited = 0;
    for (const qint64 verbSense : verb.senses.value(base)) {
        const int uses = m_counts.of(base, verb, verbSense);
        if (uses == 0) continue;
        const wordnet::Synset synset = wordnet::synsetAt(verb, verbSense);
        bool linked = false;
        for (const wordnet::Pointer& pointer : synset.pointers) {
            const qsizetype i = senses.indexOf(pointer.offset);
            // Accepts only derivation links ("+") into an artifact noun sense of this word, where
            // the word is the linked member at both ends.
            if (pointer.symbol != "+" || pointer.part != 'n' || i < 0 ||
                noun.lexicographerFile(pointer.offset) != kArtifact ||
                !isWord(synset, pointer.source, base) ||
                !isWord(wordnet::synsetAt(noun, pointer.offset), pointer.target, base))
                continue;
            credit[i] += uses;
            linked = true;
        }
        if (linked) credited += uses;
    }
    return credited;
}

// Relies on base_forms::Part's values indexing m_parts directly. `own` is the key's own tags as
// verb, adjective or adverb; `ofForms` is the tags of whatever each reading says the key is a form
// of. Verb uses already credited to the noun are taken off so they are not counted on both sides.
int KindRule::otherUses(const QString& key, const QString& base, bool nounTagged,
                        int credited) const {
    int own = 0, asForms = 0, ofForms = 0;
    for (const Part part : {Part::Verb, Part::Adjective, Part::Adverb}) {
        const wordnet::Part& other = m_parts[static_cast<std::size_t>(part)];
        own += other.tagCount.value(key);
        const auto reading = base_forms::baseForm(key, part, other.lexicon);
        if (!reading) continue;
        ofForms += other.tagCount.value(reading->base);
        if (reading->base != key) asForms += other.tagCount.value(reading->base);
        if (reading->base == base && part == Part::Verb) ofForms -= credited;
    }
    // For an inflected key, only the words it can be a form of compete with the noun.
    if (base != key) return ofForms;
    // "saw" as the past of "see" is another word spelt alike, unless nothing shows it in use.
    return own - credited + (nounTagged || own > 0 ? 0 : asForms);
}

QList<qint64> KindRule::mainSenses(const QString& word) const {
    if (m_functionWords.contains(word)) return {};
    const wordnet::Part& noun = m_parts[0];
    QString key = word;
    auto form = base_forms::baseForm(key, Part::Noun, noun.lexicon);
    if (!form) {
        key = withoutMarks(word);
        form = base_forms::baseForm(key, Part::Noun, noun.lexicon);
    }
    if (!form) return {};
    const QString& base = form->base;
    const QList<qint64> senses = noun.senses.value(base);
    QList<int> tags(senses.size()), credit(senses.size());
    QList<bool> heads(senses.size());
    for (qsizetype i = 0; i < senses.size(); ++i) {
        tags[i] = m_counts.of(base, noun, senses[i]);
        // An empty synset word list gives an empty string, which never equals the base.
        heads[i] = wordnet::synsetWords(noun.data, senses[i]).value(0) == base;
    }
    const int tagged = std::reduce(tags.begin(), tags.end());
    const int credited = creditVerbUses(base, senses, credit);
    const int uses = tagged + credited + static_cast<int>(std::ranges::count(heads, true));
    // This tests whether the noun has less than a fifth of all uses. With uses 3 and otherUses 13,
    // 15 < 16 returns nothing; with otherUses 12, 15 < 15 is false and selection goes on.
    if (uses * kShare < uses + otherUses(key, base, tagged > 0, credited)) return {};
    if (tagged > 0) return heaviest(senses, tags);
    if (credited > 0) return heaviest(senses, credit);
    QList<qint64> main;
    for (qsizetype i = 0; i < senses.size(); ++i) {
        const int file = noun.lexicographerFile(senses[i]);
        if (heads[i] && (file == kAnimal || file == kFood || file == kPlant)) main << senses[i];
    }
    if (!main.isEmpty()) return main;
    const qsizetype first = heads.indexOf(true);
    // If no sense is headed by the base, every sense is returned in WordNet's order.
    return first >= 0 ? QList<qint64>{senses[first]} : senses;
}
