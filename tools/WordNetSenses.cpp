/*
 * Parses one synset line of a Part's loaded data into its words, lexical ids and pointers, and
 * counts how often a lemma was tagged in a given sense. synsetAt is the parser that hypernymsOf
 * and SenseCounts::of build on. SenseCounts reads cntlist.rev once, keyed by the first three
 * colon-separated parts of each sense key.
 */
#include "WordNetSenses.h"

namespace wordnet {

Synset synsetAt(const Part& part, qint64 offset) {
    // offset file type count (word id)... pointers (symbol offset part source-target)... | gloss
    const qsizetype end = part.data.indexOf('\n', offset);
    const QByteArray line = part.data.mid(offset, end - offset);
    const QList<QByteArray> fields = line.left(line.indexOf(" | ")).split(' ');
    // The line must begin with its own offset and have more than four fields; the word count is
    // hexadecimal.
    bool ok = fields.value(0).toLongLong() == offset && fields.size() > 4;
    const int words = ok ? fields[3].toInt(&ok, 16) : 0;
    // The pointer count follows the word and id pairs. With 2 words it is field 8 and pointers
    // start at field 9, four fields each.
    const qsizetype pointerCount = 4 + 2 * qsizetype{words};
    const int pointers = ok ? fields.value(pointerCount).toInt(&ok) : 0;
    if (!ok || fields.size() < pointerCount + 1 + 4 * qsizetype{pointers})
        fail(QStringLiteral("no synset at %1 in data.%2").arg(offset).arg(part.file));
    Synset synset;
    for (int i = 0; i < words; ++i) {
        synset.words << QString::fromUtf8(fields[4 + 2 * i]).section(u'(', 0, 0);
        synset.ids << fields[5 + 2 * i].toInt(nullptr, 16);
    }
    for (int i = 0; i < pointers; ++i) {
        const qsizetype at = pointerCount + 1 + 4 * qsizetype{i};
        // The fourth pointer field is four hex digits: the first two are the source word, the last
        // two the target; "0000" is the whole synset.
        const QByteArray& words = fields[at + 3];
        synset.pointers.append({fields[at], fields[at + 1].toLongLong(), fields[at + 2].at(0),
                                words.left(2).toInt(nullptr, 16), words.mid(2).toInt(nullptr, 16)});
    }
    return synset;
}

QList<qint64> hypernymsOf(const Part& part, qint64 offset) {
    QList<qint64> found;
    for (const Pointer& pointer : synsetAt(part, offset).pointers)
        if (pointer.symbol == "@" || pointer.symbol == "@i") found << pointer.offset;
    return found;
}

SenseCounts::SenseCounts(const QString& dir) {
    for (const QByteArray& line : readAll(dir + "/cntlist.rev").split('\n')) {
        // "apple%1:13:00:: 1 1": the key, the sense's number, the count.
        const QList<QByteArray> fields = line.split(' ');
        const QList<QByteArray> key = fields.value(0).split(':');
        if (fields.size() < 3 || key.size() < 3) continue;
        // "apple%1:13:00::" splits into "apple%1", "13", "00" and two empty parts, giving the key
        // "apple%1:13:00"; repeated keys add up.
        m_counts[QString::fromUtf8(key[0] + ':' + key[1] + ':' + key[2])] += fields[2].toInt();
    }
}

namespace {

QString twoDigits(int n) {
    return QString::number(n).rightJustified(2, u'0');
}

}  // namespace

int SenseCounts::of(const QString& lemma, const Part& part, qint64 offset) const {
    const Synset synset = synsetAt(part, offset);
    // Words are lowered before comparing, so `lemma` must be lower case. The first match's lexical
    // id builds the key from the part's first synset type and two-digit file and id, such as
    // "apple%1:13:00". The result is 0 when no word matches or the key was never counted.
    for (qsizetype i = 0; i < synset.words.size(); ++i)
        if (synset.words[i].toLower() == lemma)
            return m_counts.value(lemma + u'%' + QString::number(part.ssTypes[0]) + u':' +
                                  twoDigits(part.lexicographerFile(offset)) + u':' +
                                  twoDigits(synset.ids[i]));
    return 0;
}

}  // namespace wordnet
