#include "Inflections.h"

#include "core/Pronunciation.h"

#include <string>
#include <vector>

namespace inflections {

namespace {

enum class Ending { S, Ed, Ing, Er, Est, Ly };

struct Rule {
    const char* suffix;
    Ending ending;
};

// Tried in this order; the first base the dictionary knows wins.
// "baked" is "bake" and -d before it is "bak" and -ed: the e-dropping reading first.
constexpr Rule kRules[] = {
    {"s", Ending::S},     {"es", Ending::S},  {"d", Ending::Ed},   {"ed", Ending::Ed},
    {"r", Ending::Er},    {"er", Ending::Er}, {"st", Ending::Est}, {"est", Ending::Est},
    {"ing", Ending::Ing}, {"ly", Ending::Ly},
};

bool oneOf(const std::string& phone, std::initializer_list<const char*> set) {
    for (const char* p : set)
        if (phone == p) return true;
    return false;
}

// The spellings the stem may stand for: itself, a final "i" that was "y" (tried, happier), a
// doubled consonant undone (stopped, bigger), a dropped "le" (gently, simply).
QStringList stems(const QString& stem, Ending ending) {
    QStringList all{stem};
    if (stem.size() < 2) return all;
    if (stem.endsWith(u'i') && ending != Ending::Ing) all << stem.chopped(1) + u'y';
    const QChar last = stem.back();
    if (ending != Ending::S && ending != Ending::Ly && stem[stem.size() - 2] == last &&
        !QStringLiteral("aeiouy").contains(last))
        all << stem.chopped(1);
    if (ending == Ending::Ing) all << stem + u'e';
    if (ending == Ending::Ly) all << stem + QStringLiteral("le");
    return all;
}

std::vector<std::string> phonesOf(const QString& stored) {
    std::vector<std::string> phones;
    for (const QString& phone : stored.split(u' ', Qt::SkipEmptyParts))
        if (phone != u'.') phones.push_back(phone.toStdString());
    return phones;
}

// The base's phones with the ending's sound after them, by the base's last sound.
void addEnding(std::vector<std::string>& phones, Ending ending) {
    const std::string last = phones.empty() ? std::string() : phones.back();
    const bool voiceless = oneOf(last, {"p", "t", "k", "f", "th", "s", "sh", "ch"});
    switch (ending) {
        case Ending::S:
            if (oneOf(last, {"s", "z", "sh", "zh", "ch", "jh"}))
                phones.insert(phones.end(), {"ih0", "z"});
            else
                phones.push_back(voiceless ? "s" : "z");
            return;
        case Ending::Ed:
            if (oneOf(last, {"t", "d"}))
                phones.insert(phones.end(), {"ih0", "d"});
            else
                phones.push_back(voiceless ? "t" : "d");
            return;
        case Ending::Ing:
            phones.insert(phones.end(), {"ih0", "ng"});
            return;
        case Ending::Er:
            phones.push_back("er0");
            return;
        case Ending::Est:
            phones.insert(phones.end(), {"ih0", "s", "t"});
            return;
        case Ending::Ly:
            // "gentle" ends in a syllabic l: "gently" keeps the l and drops its vowel.
            if (phones.size() >= 2 && last == "l" &&
                oneOf(phones[phones.size() - 2], {"ax0", "ah0"})) {
                phones.erase(phones.end() - 2);
                phones.push_back("iy0");
            } else {
                phones.insert(phones.end(), {"l", "iy0"});
            }
            return;
    }
}

}  // namespace

std::optional<Inflected> pronounce(const QString& word, const Lookup& lookup) {
    for (const Rule& rule : kRules) {
        const QString suffix = QString::fromLatin1(rule.suffix);
        // A base of at least two letters: "as" is no plural of "a".
        if (!word.endsWith(suffix) || word.size() < suffix.size() + 2) continue;
        for (const QString& base : stems(word.chopped(suffix.size()), rule.ending)) {
            const QStringList known = lookup(base);
            if (known.isEmpty()) continue;
            Inflected inflected{base, {}};
            for (const QString& stored : known) {
                std::vector<std::string> phones = phonesOf(stored);
                addEnding(phones, rule.ending);
                const QString made = QString::fromStdString(words::sound::syllabify(phones));
                if (!inflected.pronunciations.contains(made)) inflected.pronunciations << made;
            }
            return inflected;
        }
    }
    return std::nullopt;
}

}  // namespace inflections
