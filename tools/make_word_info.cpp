// Writes what the word database knows of each word of the list: its level of commonness (from
// SCOWL's size lists), its parts of speech and a short definition of each (from WordNet, of the
// word or of the word it is a form of), and the classes of the common function words WordNet
// leaves out (from a reviewed list).
//
// Usage: make_word_info WORDNET_DIR SCOWL_DIR WORDS.txt FUNCTION_WORDS.tsv OUT.tsv
//
// Output, one word a line in the list's order: word TAB level TAB parts (comma-separated)
// followed by one TAB-separated definition per part, in the order of the parts.
#include "BaseForms.h"
#include "WordNetIndex.h"
#include "results/WordDetails.h"

#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>

namespace {

using base_forms::Part;

using wordnet::fail;
using wordnet::readAll;
using WordNetPart = wordnet::Part;

// Debian ships SCOWL's lists in UTF-8, upstream in ISO-8859-1: whichever decodes, as the word
// list itself was read.
QStringList scowlEntries(const QString& path) {
    const QByteArray bytes = readAll(path);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError()) text = QString::fromLatin1(bytes);
    QStringList entries;
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts))
        entries << line.trimmed().normalized(QString::NormalizationForm_C);
    return entries;
}

struct Meaning {
    QString part;
    QString definition;
    int weight = 0;
};

QList<Meaning> wordNetMeanings(const QString& word, const std::array<WordNetPart, 4>& parts,
                               bool inflectedToo = true) {
    QList<Meaning> meanings;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const WordNetPart& part = parts[i];
        const auto form = base_forms::baseForm(word, static_cast<Part>(i), part.lexicon);
        if (!form || (!inflectedToo && form->base != word)) continue;
        const QString inflected = base_forms::describe(*form);
        const QString gloss = wordnet::definitionAt(part, part.firstSense(form->base));
        meanings.append({QString::fromLatin1(part.name),
                         inflected.isEmpty() ? gloss : inflected + QStringLiteral(": ") + gloss,
                         part.tagCount.value(form->base)});
    }
    std::ranges::stable_sort(meanings, std::greater{}, &Meaning::weight);
    return meanings;
}

// WordNet spells "café" without its accent.
QString withoutMarks(const QString& word) {
    QString plain;
    for (const QChar c : word.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing) plain += c;
    return plain;
}

// The reviewed list: word TAB class TAB definition; "#" starts a comment.
QHash<QString, QList<Meaning>> readFunctionWords(const QString& path) {
    QHash<QString, QList<Meaning>> words;
    for (const QString& line : QString::fromUtf8(readAll(path)).split(u'\n')) {
        const QString entry = line.section(u'#', 0, 0).trimmed();
        if (entry.isEmpty()) continue;
        const QStringList fields = entry.split(u'\t', Qt::SkipEmptyParts);
        if (fields.size() != 3 || !word_info::partNames().contains(fields[1]))
            fail(QStringLiteral("bad line in %1: %2").arg(path, line));
        words[fields[0]].append({fields[1], fields[2].trimmed(), 0});
    }
    return words;
}

}  // namespace

int main(int argc, char** argv) {
    wordnet::tool = "make_word_info";
    if (argc != 6) {
        std::fprintf(stderr,
                     "usage: make_word_info WORDNET_DIR SCOWL_DIR WORDS.txt "
                     "FUNCTION_WORDS.tsv OUT.tsv\n");
        return 2;
    }
    const QString wordnetDir = QString::fromLocal8Bit(argv[1]);
    const QString scowl = QString::fromLocal8Bit(argv[2]);

    const std::array<WordNetPart, 4> parts = wordnet::read(wordnetDir);

    // Level n: the word is first in SCOWL's n-th size list.
    QHash<QString, int> levels;
    const std::array sizes{10, 20, 35, 40, 50};
    for (std::size_t level = sizes.size(); level >= 1; --level)
        for (const char* category : {"english-words", "american-words"})
            for (const QString& entry : scowlEntries(
                     QStringLiteral("%1/%2.%3").arg(scowl).arg(category).arg(sizes[level - 1])))
                levels.insert(entry, static_cast<int>(level));

    const QHash<QString, QList<Meaning>> functionWords =
        readFunctionWords(QString::fromLocal8Bit(argv[4]));
    const QStringList words = QString::fromUtf8(readAll(QString::fromLocal8Bit(argv[3])))
                                  .split(u'\n', Qt::SkipEmptyParts);
    // The reviewed list stays honest: each of its words is one of the list's.
    for (const QString& word : functionWords.keys())
        if (!words.contains(word)) fail(word + QStringLiteral(" of the function words is no word"));

    QSaveFile out(QString::fromLocal8Bit(argv[5]));
    if (!out.open(QIODevice::WriteOnly)) fail(out.errorString());
    std::map<QString, int> perPart;
    std::array<int, 6> known{}, total{};
    for (const QString& word : words) {
        const int level = levels.value(word);
        if (level == 0) fail(word + QStringLiteral(" is in none of SCOWL's size lists"));
        QList<Meaning> meanings = functionWords.value(word);
        // A function word is no inflected form: "his" is not the plural of "hi".
        QList<Meaning> fromWordNet = wordNetMeanings(word, parts, meanings.isEmpty());
        if (fromWordNet.isEmpty() && meanings.isEmpty())
            fromWordNet = wordNetMeanings(withoutMarks(word), parts);
        // The list's sense of a part stands for WordNet's: "can" is "be able to", not "preserve
        // in a can".
        for (const Meaning& meaning : std::as_const(fromWordNet))
            if (std::ranges::find(meanings, meaning.part, &Meaning::part) == meanings.end())
                meanings.append(meaning);
        QStringList names, definitions;
        for (const Meaning& meaning : std::as_const(meanings)) {
            names << meaning.part;
            definitions << meaning.definition;
            ++perPart[meaning.part];
        }
        ++total[level];
        if (!meanings.isEmpty()) ++known[level];
        out.write((QStringList{word, QString::number(level), names.join(u',')} + definitions)
                      .join(u'\t')
                      .toUtf8() +
                  '\n');
    }
    if (!out.commit()) fail(out.errorString());

    for (const auto& [name, count] : perPart)
        std::fprintf(stderr, "make_word_info: %d %s\n", count, qPrintable(name));
    for (int level = 1; level <= 5; ++level)
        std::fprintf(stderr, "make_word_info: level %d: %d of %d words with a meaning\n", level,
                     known[level], total[level]);
    return 0;
}
