// Writes how each word of the list sounds and what it is about: its pronunciations (from the CMU
// pronouncing dictionary; else as a regular inflection of a word the dictionary knows; else
// guessed from its spelling by the dictionary's letter-to-sound rules), marked by where they
// came from, and its topics (WordNet's lexicographer files of its main senses, TopicRule.h).
//
// Usage: make_word_sounds CMUDICT.txt LETTER_SOUNDS.txt WORDNET_DIR WORDS.txt WORD_INFO.tsv
//                         TOPIC_OVERRIDES.tsv OUT.tsv BEYOND.tsv
//
// OUT.tsv, one word a line in the list's order:
//     word TAB source TAB pronunciations (';'-separated, the first the one shown) TAB topics
// source: dictionary, inflection or guess; topics: comma-separated lexicographer files.
// BEYOND.tsv: every word the dictionary knows beyond the list, a line each, word TAB
// pronunciations, so a word to rhyme with need not be one of the list's.
// Prints the coverage by source and level, and how well the fallbacks guess a tenth of the
// dictionary's own words left out of it.
#include "Inflections.h"
#include "TopicRule.h"
#include "WordNetIndex.h"
#include "core/LetterToSound.h"
#include "core/Pronunciation.h"
#include "core/Topics.h"

#include <QRegularExpression>
#include <QSaveFile>

#include <array>
#include <cstdio>
#include <random>

namespace {

using wordnet::fail;
using wordnet::readAll;

// A word as the dictionary is looked up by: in lower case, without accents ("café" as "cafe"),
// as the dictionary spells every word.
QString dictionaryKey(const QString& word) {
    QString plain;
    for (const QChar c : word.toLower().normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing) plain += c;
    return plain;
}

// The dictionary's pronunciations by word, in the stored form of core/Pronunciation.h.
using Dictionary = QHash<QString, QStringList>;

// "aardvark TAB AA1 R D V AA2 R K;..." -> aardvark: "aa1 r d . v aa2 r k", syllables parted by
// the largest onset English allows. The dictionary writes a schwa as an unstressed "AH", the
// letter rules and the inflections' endings as "ax": one phone, so a guessed word rhymes with
// a listed one. An entry without a vowel ("hmm" hh m) is no pronunciation: every word has a
// syllable, and the fallbacks give it one.
Dictionary readDictionary(const QString& path) {
    Dictionary dictionary;
    for (const QByteArray& line : readAll(path).split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() != 2) continue;
        QStringList& known = dictionary[QString::fromUtf8(fields[0])];
        for (const QByteArray& said : fields[1].split(';')) {
            std::vector<std::string> phones;
            for (const QByteArray& phone : said.toLower().split(' '))
                phones.push_back(phone == "ah0" ? "ax0" : phone.toStdString());
            const QString stored = QString::fromStdString(words::sound::syllabify(phones));
            if (words::sound::syllables(stored.toStdString()) > 0 && !known.contains(stored))
                known << stored;
        }
    }
    return dictionary;
}

enum Source { Dictionary_, Inflection, Guess, kSources };
constexpr std::array kSourceNames{"dictionary", "inflection", "guess"};

struct Sounds {
    Source source;
    QStringList pronunciations;
};

// The fallbacks after the dictionary: a regular inflection, else the letters' own sounds (of
// the letters a to z alone: "rock'n'roll" sounds as "rocknroll").
Sounds fallback(const QString& key, const inflections::Lookup& lookup,
                const words::sound::LetterToSound& letters) {
    if (const auto inflected = inflections::pronounce(key, lookup))
        return {Inflection, inflected->pronunciations};
    QString plain = key;
    plain.remove(QRegularExpression(QStringLiteral("[^a-z]")));
    return {Guess, {QString::fromStdString(letters.pronounce(plain.toStdString()))}};
}

struct Agreement {
    int words = 0, syllables = 0, stress = 0, rhyme = 0;
};

// How the fallbacks do on a tenth of the dictionary's own words, left out of what the
// inflections may build on: agreeing means matching one of the dictionary's pronunciations.
Agreement measureGuesses(const Dictionary& dictionary, const words::sound::LetterToSound& letters) {
    QStringList keys = dictionary.keys();
    keys.sort();
    std::mt19937 random(2026);
    QSet<QString> leftOut;
    for (const QString& key : keys)
        if (random() % 10 == 0) leftOut.insert(key);
    const inflections::Lookup lookup = [&](const QString& w) {
        return leftOut.contains(w) ? QStringList() : dictionary.value(w);
    };
    namespace sound = words::sound;
    Agreement agreement;
    for (const QString& key : std::as_const(leftOut)) {
        const std::string guess =
            fallback(key, lookup, letters).pronunciations.value(0).toStdString();
        bool syllables = false, stress = false, rhyme = false;
        for (const QString& known : dictionary.value(key)) {
            const std::string k = known.toStdString();
            syllables |= sound::syllables(k) == sound::syllables(guess);
            // As --stress with the guess's pattern would find the word: a guess has no
            // secondary stress, so the dictionary's reads as either.
            stress |= sound::stressFits(sound::stress(guess), sound::stress(k));
            rhyme |= sound::rhyme(k) == sound::rhyme(guess);
        }
        ++agreement.words;
        agreement.syllables += syllables;
        agreement.stress += stress;
        agreement.rhyme += rhyme;
    }
    return agreement;
}

// word TAB level TAB parts ... -> word -> (level, parts)
QHash<QString, QPair<int, QStringList>> readWordInfo(const QString& path) {
    QHash<QString, QPair<int, QStringList>> info;
    for (const QString& line : QString::fromUtf8(readAll(path)).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(u'\t');
        info.insert(fields[0],
                    {fields.value(1).toInt(), fields.value(2).split(u',', Qt::SkipEmptyParts)});
    }
    return info;
}

void write(QSaveFile& out, const QStringList& fields) {
    out.write(fields.join(u'\t').toUtf8() + '\n');
}

}  // namespace

int main(int argc, char** argv) {
    wordnet::tool = "make_word_sounds";
    if (argc != 9) {
        std::fprintf(stderr,
                     "usage: make_word_sounds CMUDICT.txt LETTER_SOUNDS.txt WORDNET_DIR WORDS.txt "
                     "WORD_INFO.tsv TOPIC_OVERRIDES.tsv OUT.tsv BEYOND.tsv\n");
        return 2;
    }
    const auto arg = [argv](int i) { return QString::fromLocal8Bit(argv[i]); };
    const Dictionary dictionary = readDictionary(arg(1));
    const QByteArray rules = readAll(arg(2));
    const auto letters = words::sound::LetterToSound::fromCompact(rules.toStdString());
    if (!letters) fail(arg(2) + QStringLiteral(": not letter-to-sound rules"));
    const std::array<wordnet::Part, 4> parts = wordnet::read(arg(3));
    const QStringList words = QString::fromUtf8(readAll(arg(4))).split(u'\n', Qt::SkipEmptyParts);
    const auto info = readWordInfo(arg(5));
    const topic_rule::Topics topicRule(parts, arg(3), arg(6));

    const inflections::Lookup lookup = [&](const QString& w) { return dictionary.value(w); };
    QSaveFile out(arg(7));
    if (!out.open(QIODevice::WriteOnly)) fail(out.errorString());
    std::array<std::array<int, 6>, kSources> perLevel{};
    QSet<QString> listed;
    for (const QString& word : words) {
        const QString key = dictionaryKey(word);
        listed.insert(key);
        Sounds sounds{Dictionary_, dictionary.value(key)};
        if (sounds.pronunciations.isEmpty()) sounds = fallback(key, lookup, *letters);
        const std::uint64_t topics = topicRule.of(word, info.value(word).second);
        ++perLevel[sounds.source][info.value(word).first];
        write(out, {word, QString::fromLatin1(kSourceNames[sounds.source]),
                    sounds.pronunciations.join(u';'),
                    QString::fromStdString(words::topics::namesOf(topics))});
    }
    if (const QStringList idle = topicRule.idleOverrides(); !idle.isEmpty())
        fail(arg(6) + QStringLiteral(": these lines change no word's topics: ") +
             idle.join(QStringLiteral("; ")));
    if (!out.commit()) fail(out.errorString());

    QSaveFile beyond(arg(8));
    if (!beyond.open(QIODevice::WriteOnly)) fail(beyond.errorString());
    QStringList others;
    for (auto it = dictionary.begin(); it != dictionary.end(); ++it)
        if (!listed.contains(it.key()) && !it.value().isEmpty()) others << it.key();
    others.sort();
    for (const QString& word : std::as_const(others))
        write(beyond, {word, dictionary.value(word).join(u';')});
    if (!beyond.commit()) fail(beyond.errorString());

    for (int level = 1; level <= 5; ++level) {
        const int all = perLevel[0][level] + perLevel[1][level] + perLevel[2][level];
        std::fprintf(stderr,
                     "make_word_sounds: level %d: %d words, %d from the dictionary, %d "
                     "inflections, %d guessed\n",
                     level, all, perLevel[0][level], perLevel[1][level], perLevel[2][level]);
    }
    const Agreement a = measureGuesses(dictionary, *letters);
    const auto share = [&a](int n) { return 100.0 * n / std::max(a.words, 1); };
    std::fprintf(stderr,
                 "make_word_sounds: %d dictionary words left out and guessed: syllable count "
                 "%.1f %%, stress pattern %.1f %%, rhyme %.1f %% agree\n",
                 a.words, share(a.syllables), share(a.stress), share(a.rhyme));
    return 0;
}
