#pragma once

#include "core/WordFilter.h"
#include "generation/LetterPosition.h"

#include <QString>
#include <QStringView>

#include <string>

// The window's side of the word test (core/WordFilter.h): its fields as QStrings, its words as
// QStringViews.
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

    friend bool operator==(const Inputs&, const Inputs&) = default;
};

inline const QString kVowel = QString::fromUtf8(words::filter::kVowel);
inline const QString kConsonant = QString::fromUtf8(words::filter::kConsonant);

class WordTest {
public:
    WordTest(const LetterPosition& position, const Inputs& inputs);
    // Not safe to call from two threads at once: the word's UTF-8 is kept between calls.
    Verdict operator()(QStringView word) const;

private:
    words::filter::WordTest m_test;
    mutable std::string m_word;
};

// Convenience for a single word.
Verdict test(const QString& word, const LetterPosition& position, const Inputs& inputs);

}  // namespace word_filter
