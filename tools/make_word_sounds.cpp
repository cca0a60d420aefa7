// Writes how each word of the list sounds and what it is about: its pronunciations (from the CMU
// pronouncing dictionary; else as a regular inflection of a word the dictionary knows; else
// guessed from its spelling by the dictionary's letter-to-sound rules), marked by where they
// came from, and its topics (WordNet's lexicographer files of its main senses, TopicRule.h).
//
// Usage: make_word_sounds CMUDICT.out LETTER_SOUNDS.txt WORDNET_DIR WORDS.txt WORD_INFO.tsv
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

// A word as the dictionary is looked up by: in lower case, without accents ("café" as "cafe").
// The dictionary's own spellings are keyed so too: it writes a few words with capitals
// ("AWOL", "Pharaoh"), which a lookup would otherwise never find.
QString dictionaryKey(const QString& word) {
    QString plain;
    for (const QChar c : word.toLower().normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing) plain += c;
    return plain;
}

// The dictionary's pronunciations by dictionaryKey.
struct Dictionary {
    QHash<QString, QStringList> said;
    // Keys the dictionary spells only with a capital: names and acronyms, which are no base
    // of an inflection ("HIV" /ˌeɪtʃ.aɪˈvi/ of "hiving").
    QSet<QString> names;

    QStringList value(const QString& key) const { return said.value(key); }
    QStringList base(const QString& key) const {
        return names.contains(key) ? QStringList() : said.value(key);
    }
};

// ("banana" nil (((b ax) 0) ((n ae) 1) ((n ax) 0))) -> banana: "b ax0 . n ae1 . n ax0"; a word
// listed twice (by part of speech) keeps each of its pronunciations once, in the file's order.
// An entry without a vowel ("hmmm" hh m, "fs" f s) is no pronunciation: every word has a
// syllable, and the fallbacks give it one.
Dictionary readDictionary(const QString& path) {
    static const QRegularExpression entry(QStringLiteral(R"re(^\("([^"]+)" \S+ \((.*)\)\)$)re"));
    static const QRegularExpression syllable(QStringLiteral(R"re(\(\(([a-z ]+)\) ([012])\))re"));
    Dictionary dictionary;
    QSet<QString> lowerCase;
    for (const QByteArray& line : readAll(path).split('\n')) {
        const QRegularExpressionMatch match = entry.match(QString::fromUtf8(line));
        if (!match.hasMatch()) continue;
        QStringList syllables;
        for (const QRegularExpressionMatch& s : syllable.globalMatch(match.captured(2))) {
            QStringList phones = s.captured(1).split(u' ', Qt::SkipEmptyParts);
            for (QString& phone : phones)
                if (words::sound::isVowel(phone.toStdString())) phone += s.captured(2);
            syllables << phones.join(u' ');
        }
        const QString stored = syllables.join(QStringLiteral(" . "));
        const QString key = dictionaryKey(match.captured(1));
        (key == match.captured(1) ? lowerCase : dictionary.names).insert(key);
        QStringList& known = dictionary.said[key];
        if (words::sound::syllables(stored.toStdString()) > 0 && !known.contains(stored))
            known << stored;
    }
    dictionary.names -= lowerCase;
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
    QStringList keys = dictionary.said.keys();
    keys.sort();
    std::mt19937 random(2026);
    QSet<QString> leftOut;
    for (const QString& key : keys)
        if (random() % 10 == 0 && !key.contains(QRegularExpression(QStringLiteral("[^a-z]"))) &&
            !dictionary.names.contains(key))
            leftOut.insert(key);
    const inflections::Lookup lookup = [&](const QString& w) {
        return leftOut.contains(w) ? QStringList() : dictionary.base(w);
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
            stress |= sound::stress(k) == sound::stress(guess);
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
                     "usage: make_word_sounds CMUDICT.out LETTER_SOUNDS.txt WORDNET_DIR WORDS.txt "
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

    const inflections::Lookup lookup = [&](const QString& w) { return dictionary.base(w); };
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
    for (auto it = dictionary.said.begin(); it != dictionary.said.end(); ++it)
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
