// Writes what kind of thing each word of the list is, from WordNet's tree of nouns: the senses
// that are mainly what the word means, by the kinds those senses are (their hypernyms), and the
// part of the tree above them, so that "is it a kind of fruit?" is a walk up from the word.
//
// Usage: make_word_kinds WORDNET_DIR WORDS.txt FUNCTION_WORDS.tsv KIND_CORRECTIONS.tsv
//                        KIND_SENSES.tsv WORD_KINDS.tsv
//
// Which senses are a word's main ones: see KindRule.h. KIND_CORRECTIONS.tsv (the reviewed list)
// mends the tree, and a few words' main senses, where everyday English parts from WordNet.
//
// KIND_SENSES.tsv, one line per noun sense some listed word's main sense lies below, numbered
// from 1, the senses the most words name first:
//     number TAB name TAB parents (numbers, blank-separated) [TAB definition]
// name: the sense's first word, as WordNet spells it but with blanks for underscores;
// definition: as the word information has it, for a sense that a listed noun has (so --senses
// can list it) where no listed word's own definition tells it: "bass" the instrument, whose
// name is "bass" and whose definition there is the musical range's.
// WORD_KINDS.tsv, one line per word that has either, in the list's order:
//     word TAB kinds TAB senses
// kinds: the numbers of what the word's main senses are a kind of, the first the main one's;
// senses: of a noun of WordNet's own that some listed word is a kind of, each of its senses in
// WordNet's order, 0 for one no listed word is a kind of.
#include "KindRule.h"
#include "WordNetIndex.h"
#include "WordNetSenses.h"

#include <QSaveFile>

#include <algorithm>
#include <cstdio>
#include <map>
#include <numeric>

namespace {

using wordnet::fail;
using wordnet::readAll;

// The reviewed corrections (data/kind-corrections.tsv): senses by WordNet offset.
struct Corrections {
    QHash<qint64, QList<qint64>> noKindOf, kindOf;
    QHash<QString, qint64> means;
};

Corrections readCorrections(const QString& path, const wordnet::Part& noun) {
    // "seed.1": the lemma's first sense.
    const auto senseOf = [&noun](const QString& name) {
        const qsizetype dot = name.lastIndexOf(u'.');
        bool number = false;
        const qsizetype n = name.mid(dot + 1).toInt(&number);
        const QList<qint64> senses = noun.senses.value(name.left(dot));
        if (dot < 0 || !number || n < 1 || n > senses.size())
            fail(QStringLiteral("no noun sense %1").arg(name));
        return senses[n - 1];
    };
    Corrections corrections;
    for (const QString& line : QString::fromUtf8(readAll(path)).split(u'\n')) {
        const QStringList f = line.section(u'#', 0, 0).trimmed().split(u'\t');
        if (f.size() == 1 && f[0].isEmpty()) continue;
        if (f.size() == 3 && f[1] == QLatin1StringView("means"))
            corrections.means.insert(f[0], senseOf(f[2]));
        else if (f.size() == 3 && f[1] == QLatin1StringView("no kind of"))
            corrections.noKindOf[senseOf(f[0])] << senseOf(f[2]);
        else if (f.size() == 3 && f[1] == QLatin1StringView("a kind of"))
            corrections.kindOf[senseOf(f[0])] << senseOf(f[2]);
        else
            fail(QStringLiteral("bad line in %1: %2").arg(path, line));
    }
    return corrections;
}

// The reviewed list's words (word TAB class TAB definition; "#" starts a comment).
QSet<QString> readFunctionWords(const QString& path) {
    QSet<QString> words;
    for (const QString& line : QString::fromUtf8(readAll(path)).split(u'\n')) {
        const QString entry = line.section(u'#', 0, 0).trimmed();
        if (!entry.isEmpty()) words.insert(entry.section(u'\t', 0, 0));
    }
    return words;
}

QString numbers(const QList<int>& list) {
    QStringList texts;
    for (const int n : list) texts << QString::number(n);
    return texts.join(u' ');
}

void write(QSaveFile& out, const QStringList& fields) {
    out.write(fields.join(u'\t').toUtf8() + '\n');
}

}  // namespace

int main(int argc, char** argv) {
    wordnet::tool = "make_word_kinds";
    if (argc != 7) {
        std::fprintf(stderr,
                     "usage: make_word_kinds WORDNET_DIR WORDS.txt FUNCTION_WORDS.tsv "
                     "KIND_CORRECTIONS.tsv KIND_SENSES.tsv WORD_KINDS.tsv\n");
        return 2;
    }
    const auto arg = [argv](int i) { return QString::fromLocal8Bit(argv[i]); };
    const std::array<wordnet::Part, 4> parts = wordnet::read(arg(1));
    const wordnet::Part& noun = parts[0];
    const wordnet::SenseCounts counts(arg(1));
    const QStringList words = QString::fromUtf8(readAll(arg(2))).split(u'\n', Qt::SkipEmptyParts);
    const QSet<QString> functionWords = readFunctionWords(arg(3));
    const Corrections corrections = readCorrections(arg(4), noun);
    const KindRule rule(parts, counts, functionWords);
    const auto parentsIn = [&](qint64 sense) {
        QList<qint64> parents = wordnet::hypernymsOf(noun, sense);
        for (const qint64 parent : corrections.noKindOf.value(sense)) parents.removeAll(parent);
        return parents + corrections.kindOf.value(sense);
    };

    // Each word's kinds as WordNet offsets, and every sense above them with how often it is
    // named (by a word, or as a sense's parent).
    QHash<QString, QList<qint64>> kindsOf;
    std::map<qint64, int> named;
    QList<qint64> above;
    for (const QString& word : words) {
        QList<qint64>& kinds = kindsOf[word];
        const auto means = corrections.means.constFind(word);
        for (const qint64 sense :
             means != corrections.means.cend() ? QList<qint64>{*means} : rule.mainSenses(word))
            for (const qint64 parent : parentsIn(sense))
                if (!kinds.contains(parent)) kinds << parent;
        for (const qint64 kind : std::as_const(kinds)) {
            above << kind;
            ++named[kind];
        }
    }
    QHash<qint64, QList<qint64>> parentsOf;
    while (!above.isEmpty()) {
        const qint64 sense = above.takeLast();
        if (parentsOf.contains(sense)) continue;
        parentsOf[sense] = parentsIn(sense);
        for (const qint64 parent : parentsOf[sense]) {
            above << parent;
            ++named[parent];
        }
    }
    std::vector<std::pair<qint64, int>> order(named.begin(), named.end());
    std::ranges::stable_sort(order, std::greater{}, &std::pair<qint64, int>::second);
    QHash<qint64, int> number;
    for (const auto& [sense, times] : order) number.insert(sense, int(number.size()) + 1);

    // The senses a noun of the list has; a listed word's first one is told by its definition.
    const QSet<QString> listed(words.begin(), words.end());
    QSet<qint64> ofListedNouns;
    for (const QString& word : words)
        for (const qint64 sense : noun.senses.value(word)) ofListedNouns.insert(sense);
    QSaveFile senses(arg(5));
    if (!senses.open(QIODevice::WriteOnly)) fail(senses.errorString());
    for (const auto& [sense, times] : order) {
        QList<int> parents;
        for (const qint64 parent : parentsOf.value(sense)) parents << number.value(parent);
        const QString name = wordnet::synsetWords(noun.data, sense).value(0).replace(u'_', u' ');
        const bool told = listed.contains(name) && noun.firstSense(name) == sense;
        QStringList fields{QString::number(number.value(sense)), name, numbers(parents)};
        if (ofListedNouns.contains(sense) && !told) fields << wordnet::definitionAt(noun, sense);
        write(senses, fields);
    }
    if (!senses.commit()) fail(senses.errorString());

    QSaveFile out(arg(6));
    if (!out.open(QIODevice::WriteOnly)) fail(out.errorString());
    int withKinds = 0, nouns = 0;
    for (const QString& word : words) {
        QList<int> kinds, own;
        for (const qint64 kind : kindsOf.value(word)) kinds << number.value(kind);
        for (const qint64 sense : noun.senses.value(word)) own << number.value(sense);
        // A noun no listed word is a kind of in any sense names no kind: the file is smaller
        // without it.
        if (std::ranges::count(own, 0) == own.size()) own.clear();
        if (kinds.isEmpty() && own.isEmpty()) continue;
        withKinds += !kinds.isEmpty();
        nouns += !own.isEmpty();
        write(out, {word, numbers(kinds), numbers(own)});
    }
    if (!out.commit()) fail(out.errorString());
    std::fprintf(stderr,
                 "make_word_kinds: %d words of a kind, %d nouns that are kinds, %lld senses "
                 "above them\n",
                 withKinds, nouns, static_cast<long long>(order.size()));
    return 0;
}
