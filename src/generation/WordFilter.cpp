/*
 * Adapts the window's Qt filter inputs and words to the std::string word test of
 * core/WordFilter.h. plain() narrows the inputs once when a WordTest is built, and each call
 * narrows one word into a buffer the test reuses before handing it to the core test.
 */
#include "generation/WordFilter.h"

namespace word_filter {

namespace {

words::filter::Inputs plain(const Inputs& inputs) {
    return {inputs.constraint, inputs.firstCharacter.toStdString(),
            inputs.lastCharacter.toStdString(), inputs.letterClass.toStdString()};
}

}  // namespace

Inputs Inputs::relevant() const {
    Inputs kept;
    kept.constraint = constraint;
    // Only the field the constraint reads is copied. For example, a NthLetter filter keeps
    // letterClass, and its firstCharacter and lastCharacter stay empty.
    if (constraint == Constraint::FirstCharacter) kept.firstCharacter = firstCharacter;
    if (constraint == Constraint::LastCharacter) kept.lastCharacter = lastCharacter;
    if (constraint == Constraint::NthLetter) kept.letterClass = letterClass;
    return kept;
}

WordTest::WordTest(const LetterPosition& position, const Inputs& inputs)
    : m_test(position, plain(inputs)) {}

Verdict WordTest::operator()(QStringView word) const {
    // Plain ASCII, all of the shipped list, is narrowed unit by unit.
    m_word.resize(static_cast<std::size_t>(word.size()));
    for (qsizetype i = 0; i < word.size(); ++i) {
        const char16_t unit = word[i].unicode();
        // One non-ASCII unit switches the whole word to real UTF-8. The assignment replaces
        // everything narrowed so far, so "naïve" becomes 6 bytes rather than 5 truncated units.
        if (unit >= 0x80) {
            m_word = word.toUtf8().toStdString();
            break;
        }
        m_word[static_cast<std::size_t>(i)] = static_cast<char>(unit);
    }
    return m_test(m_word);
}

Verdict test(const QString& word, const LetterPosition& position, const Inputs& inputs) {
    return WordTest(position, inputs)(word);
}

}  // namespace word_filter
