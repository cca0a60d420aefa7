#pragma once

#include "core/WordFilter.h"

#include <QString>

// The letter constraint as the window's controls hold it, for the core's word test
// (core/WordFilter.h), which the run calls on its words as they are.
namespace word_filter {

using Constraint = words::filter::Constraint;
using Verdict = words::filter::Verdict;
using words::filter::selected;

// What the window holds for the test of a word. The window is read afresh for every word, so
// these are compared from word to word to notice a change made during a run.
struct Inputs {
    Constraint constraint = Constraint::None;
    QString firstCharacter;  // read when the constraint is FirstCharacter
    QString lastCharacter;   // read when the constraint is LastCharacter
    QString letterClass;     // "[vowel]", "[consonant]" or a letter; read for NthLetter

    // The same inputs with every field the constraint does not read left empty, so that a
    // change to an unused field does not count as a change of filter.
    Inputs relevant() const;
    // The same inputs as the core's test takes them.
    words::filter::Inputs plain() const;

    friend bool operator==(const Inputs&, const Inputs&) = default;
};

inline const QString kVowel = QString::fromUtf8(words::filter::kVowel);
inline const QString kConsonant = QString::fromUtf8(words::filter::kConsonant);

}  // namespace word_filter
