#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The sound of a regular inflection of a word the pronouncing dictionary knows: "cats" is "cat"
// and /s/, "dogs" "dog" and /z/, "horses" "horse" and /ɪz/, as English chooses the ending by the
// base's last sound.
namespace inflections {

// The pronunciations the dictionary gives a word (the stored form of core/Pronunciation.h),
// none when it does not know the word.
using Lookup = std::function<QStringList(const QString& word)>;

struct Inflected {
    QString base;
    QStringList pronunciations;
};

// The first regular reading of `word` (lower case) as -s/-es, -ed, -ing, -er, -est or -ly of a
// word `lookup` knows; nothing when there is none.
std::optional<Inflected> pronounce(const QString& word, const Lookup& lookup);

}  // namespace inflections
