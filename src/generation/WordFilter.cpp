#include "generation/WordFilter.h"

namespace word_filter {

namespace {

char16_t asciiLower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c;
}

// Whether one character, lower-cased, equals an already lower-cased text. Testing a whole word
// list goes through here, so plain ASCII is compared without building a string.
bool equalsLowered(QStringView character, const QString& target) {
    if (character.size() == 1 && character[0].unicode() < 128) {
        return target.size() == 1 && target[0].unicode() == asciiLower(character[0].unicode());
    }
    return character.toString().toLower() == target;
}

bool isVowel(QStringView character) {
    if (character.size() == 1 && character[0].unicode() < 128) {
        switch (asciiLower(character[0].unicode())) {
            case u'a':
            case u'e':
            case u'i':
            case u'o':
            case u'u':
                return true;
            default:
                return false;
        }
    }
    // Only a character whose lower case is a plain vowel counts; accented letters do not.
    const QString lower = character.toString().toLower();
    return lower.size() == 1 && lower[0].unicode() < 128 && isVowel(lower);
}

}  // namespace

Constraint selected(bool doNotUseOptions, bool startsWith, bool endsWith, bool nthLetter) {
    if (doNotUseOptions) return Constraint::None;
    if (startsWith) return Constraint::FirstCharacter;
    if (endsWith) return Constraint::LastCharacter;
    if (nthLetter) return Constraint::NthLetter;
    return Constraint::Unselected;
}

Inputs Inputs::relevant() const {
    Inputs kept;
    kept.constraint = constraint;
    if (constraint == Constraint::FirstCharacter) kept.firstCharacter = firstCharacter;
    if (constraint == Constraint::LastCharacter) kept.lastCharacter = lastCharacter;
    if (constraint == Constraint::NthLetter) kept.letterClass = letterClass;
    return kept;
}

WordTest::WordTest(const LetterPosition& position, const Inputs& inputs)
    : m_position(position), m_constraint(inputs.constraint) {
    switch (m_constraint) {
        case Constraint::FirstCharacter:
            m_target = inputs.firstCharacter.toLower();
            break;
        case Constraint::LastCharacter:
            m_target = inputs.lastCharacter.toLower();
            break;
        case Constraint::NthLetter:
            if (inputs.letterClass == kVowel) {
                m_kind = Kind::Vowel;
            } else if (inputs.letterClass == kConsonant) {
                m_kind = Kind::Consonant;
            } else {
                m_target = inputs.letterClass.toLower();
            }
            break;
        case Constraint::None:
        case Constraint::Unselected:
            break;
    }
}

Verdict WordTest::equalsTarget(QStringView character) const {
    return equalsLowered(character, m_target) ? Verdict::Passes : Verdict::Fails;
}

Verdict WordTest::operator()(QStringView word) const {
    switch (m_constraint) {
        case Constraint::None:
            return Verdict::Passes;
        case Constraint::Unselected:
            return Verdict::Fails;
        // An empty word has the empty text as its first and last character, so it meets
        // only an empty field.
        case Constraint::FirstCharacter:
            return equalsTarget(word.left(1));
        case Constraint::LastCharacter:
            return equalsTarget(word.right(1));
        case Constraint::NthLetter:
            break;
    }
    const qsizetype position = m_position.in(word.size());
    if (position == 0) return Verdict::NoLetter;
    const QStringView character = word.mid(position - 1, 1);
    switch (m_kind) {
        case Kind::Vowel:
            return isVowel(character) ? Verdict::Passes : Verdict::Fails;
        case Kind::Consonant:
            return isVowel(character) ? Verdict::Fails : Verdict::Passes;
        case Kind::Letter:
            break;
    }
    return equalsTarget(character);
}

Verdict test(const QString& word, const LetterPosition& position, const Inputs& inputs) {
    return WordTest(position, inputs)(word);
}

}  // namespace word_filter
