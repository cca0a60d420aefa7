#pragma once

#include "generation/LetterPosition.h"

#include <QString>

// The letter constraint of the "Options" group and the test of one word against it.
namespace word_filter {

enum class Constraint {
    None,            // "Do not use options": every word passes
    FirstCharacter,  // the word starts with the first-character field
    LastCharacter,   // the word ends with the last-character field
    NthLetter,       // the letter at the run's position is a vowel, a consonant or one letter
    Unselected,      // no option selected: no word passes
};

// The option buttons are consulted in this fixed order and the first selected one wins.
Constraint selected(bool doNotUseOptions, bool startsWith, bool endsWith, bool nthLetter);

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

inline const QString kVowel = QStringLiteral("[vowel]");
inline const QString kConsonant = QStringLiteral("[consonant]");

enum class Verdict {
    Fails,
    Passes,
    // The Nth-letter test found no letter to look at (an empty word, or a position below 1).
    // The run reports that and lets the word pass.
    NoLetter,
};

// The test of one word, with the texts it compares against lower-cased once, so testing a
// whole word list stays cheap.
class WordTest {
public:
    WordTest(const LetterPosition& position, const Inputs& inputs);
    Verdict operator()(QStringView word) const;

private:
    enum class Kind { Vowel, Consonant, Letter };

    Verdict equalsTarget(QStringView character) const;

    LetterPosition m_position;
    Constraint m_constraint;
    Kind m_kind = Kind::Letter;
    QString m_target;  // the lower-cased text a character must equal
};

// Convenience for a single word.
Verdict test(const QString& word, const LetterPosition& position, const Inputs& inputs);

}  // namespace word_filter
