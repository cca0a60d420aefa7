#pragma once

#include <QString>

// Which letter of a word the Nth-letter constraint looks at. It is settled once when a run
// starts, either "the last letter" or a number counted from 1.
class LetterPosition {
public:
    static LetterPosition last() { return LetterPosition(true, 0); }
    // Fractions are rounded to the nearest whole number, halves to the even neighbour; NaN
    // counts as 0.
    static LetterPosition number(double value);

    // The choice of the letter-position list other than "x": "last", or the number its text
    // starts with ("1st" -> 1, "4rd" -> 4; a text without a leading number gives 0).
    static LetterPosition fromChoice(const QString& choice);

    // Why an answer to the "Enter X: " question cannot be taken, or "" when it can: it must be
    // a number, and one that comes to at least 1 once rounded.
    static QString refusal(const QString& answer);
    // The position an accepted answer stands for.
    static LetterPosition fromAnswer(const QString& answer);

    bool isLast() const { return m_last; }
    double value() const { return m_value; }

    // The letter to test in a word of `length` characters, counted from 1. A word too short
    // for the position (however large it is) is tested on its last letter; 0 means the word
    // has no letter there at all (an empty word, or a position below 1).
    qsizetype in(qsizetype length) const;

    friend bool operator==(const LetterPosition&, const LetterPosition&) = default;

private:
    LetterPosition(bool last, double value) : m_last(last), m_value(value) {}

    bool m_last;
    double m_value;  // already a whole number
};
