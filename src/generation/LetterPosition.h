#pragma once

#include "core/LetterPosition.h"

#include <QString>

// The window's side of the letter position (core/LetterPosition.h): read from its list of
// positions or from the answer to the "Enter X: " question.
class LetterPosition : public words::LetterPosition {
public:
    LetterPosition(const words::LetterPosition& position) : words::LetterPosition(position) {}

    static LetterPosition last() { return words::LetterPosition::last(); }
    static LetterPosition number(double value) { return words::LetterPosition::number(value); }

    // The choice of the letter-position list other than "x": "last", or the number its text
    // starts with ("1st" -> 1, "4rd" -> 4; a text without a leading number gives 0).
    static LetterPosition fromChoice(const QString& choice);

    // Why an answer to the "Enter X: " question cannot be taken, or "" when it can: it must be
    // a number, and one that comes to at least 1 once rounded.
    static QString refusal(const QString& answer);
    // The position an accepted answer stands for.
    static LetterPosition fromAnswer(const QString& answer);

    qsizetype in(qsizetype length) const {
        return static_cast<qsizetype>(words::LetterPosition::in(static_cast<std::size_t>(length)));
    }
};
