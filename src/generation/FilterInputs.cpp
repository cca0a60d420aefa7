/*
 * Prepares the window's filter inputs for the core's word test, both for comparing inputs and for
 * handing them over.
 */
#include "generation/FilterInputs.h"

namespace word_filter {

// With Constraint::None only the constraint itself survives, so two inputs with that constraint
// compare equal whatever their texts.
Inputs Inputs::relevant() const {
    Inputs kept;
    kept.constraint = constraint;
    if (constraint == Constraint::FirstCharacter) kept.firstCharacter = firstCharacter;
    if (constraint == Constraint::LastCharacter) kept.lastCharacter = lastCharacter;
    if (constraint == Constraint::NthLetter) kept.letterClass = letterClass;
    return kept;
}

// The texts go over as UTF-8, positionally in the order of the core struct's fields.
words::filter::Inputs Inputs::plain() const {
    return {constraint, firstCharacter.toStdString(), lastCharacter.toStdString(),
            letterClass.toStdString()};
}

}  // namespace word_filter
