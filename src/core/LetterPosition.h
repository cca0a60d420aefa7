#pragma once

#include <cmath>
#include <cstddef>

namespace words {

// Which letter of a word the Nth-letter constraint looks at: "the last letter" or a number
// counted from 1, settled once before any word is tested.
class LetterPosition {
public:
    static LetterPosition last() { return LetterPosition(true, 0); }
    // Fractions are rounded to the nearest whole number, halves to the even neighbour; NaN
    // counts as 0.
    static LetterPosition number(double value) {
        // NaN names no letter; it would otherwise slip past every comparison in in().
        if (std::isnan(value)) return LetterPosition(false, 0);
        // nearbyint rounds in the default mode, halves to even.
        return LetterPosition(false, std::nearbyint(value));
    }

    bool isLast() const { return m_last; }
    double value() const { return m_value; }

    // The letter to test in a word of `length` characters, counted from 1. A word too short
    // for the position (however large it is) is tested on its last letter; 0 means the word
    // has no letter there at all (an empty word, or a position below 1).
    std::size_t in(std::size_t length) const {
        if (m_last || m_value > static_cast<double>(length)) return length;
        if (m_value < 1) return 0;
        return static_cast<std::size_t>(m_value);
    }

    friend bool operator==(const LetterPosition&, const LetterPosition&) = default;

protected:
    LetterPosition(bool last, double value) : m_last(last), m_value(value) {}

private:
    bool m_last;
    double m_value;  // already a whole number
};

}  // namespace words
