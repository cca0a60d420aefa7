/*
 * Turns the window's option buttons and fields into a Constraint and tests single words against
 * it. selected() picks the constraint, and the WordTest constructor lower-cases its target once.
 * The constructor also records whether the Nth-letter test asks for a vowel, a consonant or one
 * letter. The header's operator() takes ASCII shortcuts and falls back to test() here, which
 * counts code points to find the character to compare.
 */
#include "core/WordFilter.h"

#include "core/Unicode.h"

namespace words::filter {

namespace {

// Whether one character (its UTF-8, or nothing), lower-cased, equals an already lower-cased
// text. Testing a whole word list goes through here, so plain ASCII is compared directly.
bool equalsLowered(std::string_view character, std::string_view target) {
    // A one-byte ASCII character can only match a one-byte target: "B" lowers to 'b' and equals
    // "b", while a multi-byte target such as "é" never equals an ASCII character.
    if (character.size() == 1 && static_cast<unsigned char>(character[0]) < 0x80)
        return target.size() == 1 && static_cast<unsigned char>(target[0]) ==
                                         unicode::toLower(static_cast<unsigned char>(character[0]));
    return unicode::lower(character) == target;
}

bool isVowel(std::string_view character) {
    if (character.empty()) return false;
    std::size_t at = 0;
    // Only the first code point is read, and an empty character is never a vowel.
    return isPlainVowel(unicode::toLower(unicode::next(character, at)));
}

// The bytes of the character at `position` (from 1) of a word.
std::string_view characterAt(std::string_view word, std::size_t position) {
    std::size_t at = 0;
    // Skips position - 1 code points from the start: position 3 of "cat" skips "c" and "a" and
    // returns "t".
    for (std::size_t k = 1; k < position; ++k) unicode::next(word, at);
    std::size_t end = at;
    unicode::next(word, end);
    return word.substr(at, end - at);
}

std::string_view firstCharacter(std::string_view word) {
    if (word.empty()) return word;
    std::size_t end = 0;
    unicode::next(word, end);
    return word.substr(0, end);
}

std::string_view lastCharacter(std::string_view word) {
    std::size_t start = word.size();
    while (start > 0 && (static_cast<unsigned char>(word[start - 1]) & 0xC0) == 0x80) --start;
    if (start > 0) --start;
    return word.substr(start);
}

}  // namespace

Constraint selected(bool doNotUseOptions, bool startsWith, bool endsWith, bool nthLetter) {
    // The order decides ties: with both startsWith and endsWith set, FirstCharacter wins, and
    // doNotUseOptions overrides every button.
    if (doNotUseOptions) return Constraint::None;
    if (startsWith) return Constraint::FirstCharacter;
    if (endsWith) return Constraint::LastCharacter;
    if (nthLetter) return Constraint::NthLetter;
    return Constraint::Unselected;
}

WordTest::WordTest(const LetterPosition& position, const Inputs& inputs)
    : m_position(position), m_constraint(inputs.constraint) {
    // Only a short position is worth the look at the word's first bytes.
    if (!position.isLast() && position.value() >= 1 && position.value() <= 16)
        m_nth = static_cast<std::size_t>(position.value());
    switch (m_constraint) {
        case Constraint::FirstCharacter:
            m_target = unicode::lower(inputs.firstCharacter);
            break;
        case Constraint::LastCharacter:
            m_target = unicode::lower(inputs.lastCharacter);
            break;
        case Constraint::NthLetter:
            // The field is matched against the two markers before lowering, so any other text
            // becomes a lower-cased target letter.
            if (inputs.letterClass == kVowel) {
                m_kind = Kind::Vowel;
            } else if (inputs.letterClass == kConsonant) {
                m_kind = Kind::Consonant;
            } else {
                m_target = unicode::lower(inputs.letterClass);
            }
            break;
        case Constraint::None:
        case Constraint::Unselected:
            break;
    }
}

Verdict WordTest::equalsTarget(std::string_view character) const {
    return equalsLowered(character, m_target) ? Verdict::Passes : Verdict::Fails;
}

Verdict WordTest::test(std::string_view word) const {
    switch (m_constraint) {
        case Constraint::None:
            return Verdict::Passes;
        case Constraint::Unselected:
            return Verdict::Fails;
        // An empty word has the empty text as its first and last character, so it meets
        // only an empty field.
        case Constraint::FirstCharacter:
            return equalsTarget(firstCharacter(word));
        case Constraint::LastCharacter:
            return equalsTarget(lastCharacter(word));
        case Constraint::NthLetter:
            break;
    }
    // m_position.in() maps the run's position onto the word's code-point count, and 0 means there
    // is no letter to look at.
    const std::size_t position = m_position.in(unicode::characters(word));
    if (position == 0) return Verdict::NoLetter;
    const std::string_view character = characterAt(word, position);
    switch (m_kind) {
        case Kind::Vowel:
            return isVowel(character) ? Verdict::Passes : Verdict::Fails;
        case Kind::Consonant:
            return isVowel(character) ? Verdict::Fails : Verdict::Passes;
        case Kind::Letter:
            break;
    }
    // Kind::Letter falls through to here and compares against the lower-cased target.
    return equalsTarget(character);
}

}  // namespace words::filter
