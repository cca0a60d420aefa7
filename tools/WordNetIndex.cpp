/*
 * Loads WordNet's per-part-of-speech files into Part records and reads single synset lines out of
 * the loaded bytes. read builds the four Parts. readIndex loads each data file whole, maps each
 * lemma to the offsets of the synsets that spell it in lower case, and reads the exception list.
 * readTagCounts then adds each lemma's cntlist.rev counts to every part whose synset types match.
 * synsetWords, definitionAt and lexicographerFile all index a Part's data by byte offset, so data
 * must be loaded first. Every failure goes through fail, which ends the process.
 */
#include "WordNetIndex.h"

#include <QFile>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace wordnet {

// Prints "TOOL: message" on standard error and ends the process with status 1, so callers never
// see a return.
void fail(const QString& message) {
    std::fprintf(stderr, "%s: %s\n", tool, qPrintable(message));
    std::exit(1);
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) fail(path + QStringLiteral(": ") + file.errorString());
    return file.readAll();
}

QStringList synsetWords(const QByteArray& data, qint64 offset) {
    const QList<QByteArray> fields =
        data.mid(offset, data.indexOf('\n', offset) - offset).split(' ');
    // The fourth field is the word count in hexadecimal; each word is followed by its lexical id,
    // so word i sits at field 4 + 2i. The loop also stops at the end of the fields, so a short
    // line yields fewer words.
    const int count = fields.value(3).toInt(nullptr, 16);
    QStringList words;
    for (int i = 0; i < count && 4 + 2 * i < fields.size(); ++i)
        words << QString::fromUtf8(fields[4 + 2 * i]).section(u'(', 0, 0);  // "(p)" markers
    return words;
}

QString definitionAt(const Part& part, qint64 offset) {
    const qsizetype end = part.data.indexOf('\n', offset);
    const QByteArray line = part.data.mid(offset, end - offset);
    const qsizetype bar = line.indexOf(" | ");
    // A synset line starts with its own offset padded to eight digits (offset 1740 reads
    // "00001740"), so an offset that is not the start of a synset line is caught here.
    if (!line.startsWith(QByteArray::number(offset).rightJustified(8, '0')) || bar < 0)
        fail(QStringLiteral("no synset at %1 in data.%2").arg(offset).arg(part.file));
    QString gloss = QString::fromUtf8(line.mid(bar + 3)).simplified();
    // Each stop cuts at its first occurrence, so the gloss ends before the earliest of the three.
    // A stop at position 0 is ignored because cut must be above 0, so the gloss is never emptied.
    for (const QString& stop :
         {QStringLiteral("; \""), QStringLiteral("; "), QStringLiteral(" \"")})
        if (const qsizetype cut = gloss.indexOf(stop); cut > 0) gloss.truncate(cut);
    constexpr qsizetype kLongest = 150;
    if (gloss.size() > kLongest) {
        // Cuts at the last space at or before index 150, so no word is split, and marks the cut
        // with an ellipsis.
        gloss.truncate(gloss.lastIndexOf(u' ', kLongest));
        gloss += u'\u2026';
    }
    return gloss.trimmed();
}

int Part::lexicographerFile(qint64 offset) const {
    // offset, lexicographer file, synset type, ...
    bool ok = false;
    // Sixteen bytes cover the eight-digit offset and the two-digit file number; "00001740 03 n
    // ..." gives 3.
    const int number = data.mid(offset, 16).split(' ').value(1).toInt(&ok);
    if (!ok) fail(QStringLiteral("no synset at %1 in data.%2").arg(offset).arg(file));
    return number;
}

namespace {

void readIndex(const QString& dir, Part& part) {
    part.data = readAll(dir + "/data." + part.file);
    for (const QByteArray& line : readAll(dir + "/index." + part.file).split('\n')) {
        // Lines that begin with a space are the licence header.
        if (line.isEmpty() || line.startsWith(' ')) continue;  // the licence header
        const QList<QByteArray> fields = line.split(' ');
        const int synsets = fields.value(2).toInt();
        // An index line is lemma, part, synset count, pointer count, that many pointer symbols,
        // two sense counts, then the offsets. With 3 pointers the first offset is field 9.
        const qsizetype firstOffset = 4 + fields.value(3).toInt() + 2;
        if (fields.size() < firstOffset + synsets) fail(QStringLiteral("bad index line: ") + line);
        // The index folds case: "us" stands for "US", "at" for astatine's "At". Only a sense
        // spelt in lower case is the word's own.
        const QString lemma = QString::fromUtf8(fields[0]);
        QList<qint64> own;
        for (int i = 0; i < synsets; ++i) {
            const qint64 offset = fields[firstOffset + i].toLongLong();
            // contains is case-sensitive, so only synsets spelling the lemma exactly in lower case
            // are kept, in index order.
            if (synsetWords(part.data, offset).contains(lemma)) own << offset;
        }
        // A lemma with no such synset is left out of both lemmas and senses.
        if (own.isEmpty()) continue;
        part.lexicon.lemmas.insert(lemma);
        part.senses.insert(lemma, own);
    }
    for (const QByteArray& line : readAll(dir + '/' + part.file + ".exc").split('\n')) {
        const QStringList fields = QString::fromUtf8(line).split(u' ', Qt::SkipEmptyParts);
        // Each exception line is an inflected form followed by one or more base forms.
        if (fields.size() >= 2) part.lexicon.exceptions.insert(fields[0], fields.mid(1));
    }
}

// The sense keys' counts (lemma%type:file:id::), so a word's parts come in the order it is most
// used in.
void readTagCounts(const QString& dir, std::array<Part, 4>& parts) {
    for (const QByteArray& line : readAll(dir + "/cntlist.rev").split('\n')) {
        const qsizetype percent = line.indexOf('%');
        const QList<QByteArray> fields = line.split(' ');
        // The line needs a '%', three fields and four bytes after the '%'. The digit right after
        // the '%' is the synset type, and the third field is the count.
        if (percent < 0 || fields.size() < 3 || line.size() < percent + 5) continue;
        const int ssType = line[percent + 1] - '0';
        const QString lemma = QString::fromUtf8(line.left(percent));
        const int count = fields[2].toInt();
        for (Part& part : parts) {
            // The adjective part takes types 3 and 5, so satellite counts add to adjectives. All
            // senses of a lemma sum into one count per part.
            if (!std::ranges::count(part.ssTypes, ssType)) continue;
            part.tagCount[lemma] += count;
        }
    }
}

}  // namespace

std::array<Part, 4> read(const QString& dir) {
    // The order here is base_forms::Part's; the second name is the one word_info uses.
    std::array<Part, 4> parts{{{"noun", "noun", {1, 1}, {}, {}, {}, {}},
                               {"verb", "verb", {2, 2}, {}, {}, {}, {}},
                               {"adj", "adjective", {3, 5}, {}, {}, {}, {}},
                               {"adv", "adverb", {4, 4}, {}, {}, {}, {}}}};
    for (Part& part : parts) readIndex(dir, part);
    readTagCounts(dir, parts);
    return parts;
}

}  // namespace wordnet
