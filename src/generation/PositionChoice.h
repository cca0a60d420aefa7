#pragma once

#include "core/LetterPosition.h"

#include <QString>

// The letter position a run tests (core/LetterPosition.h), as the window chooses it: from its
// list of positions or from the answer to the "Enter X: " question.
class PositionChoice : public words::LetterPosition {
public:
    PositionChoice(const words::LetterPosition& position) : words::LetterPosition(position) {}

    static PositionChoice last() { return words::LetterPosition::last(); }
    static PositionChoice number(double value) { return words::LetterPosition::number(value); }

    // The choice of the letter-position list other than "x": "last", or the number its text
    // starts with ("1st" -> 1, "4rd" -> 4; a text without a leading number gives 0).
    static PositionChoice fromChoice(const QString& choice);

    // Why an answer to the "Enter X: " question cannot be taken, or "" when it can: it must be
    // a number, and one that comes to at least 1 once rounded.
    static QString refusal(const QString& answer);
    // The position an accepted answer stands for.
    static PositionChoice fromAnswer(const QString& answer);
};
