// Any word through the test of the "Options" group, with any option buttons selected, any field
// texts and any letter position, against a reference that follows the rules word for word.
//
// Input: a control field, the position text, the first-character field, the last-character
// field, the letter field, then the words, all cut at byte 0xFF (see FuzzInput).
// Control byte 0: bits 0-3 the four option buttons (do not use options, starts with, ends
// with, Nth letter); bits 4-5 where the position comes from (0 "last", 1 the position list's
// text, 2 an answer to the question, 3 the position text's first eight bytes as a number);
// bits 6-7 the letter field (0 "[vowel]", 1 "[consonant]", else its text).
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "generation/Conversions.h"
#include "generation/LetterPosition.h"
#include "generation/WordFilter.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

using word_filter::Constraint;
using word_filter::Verdict;

namespace {

Constraint referenceSelected(bool none, bool first, bool last, bool nth) {
    if (none) return Constraint::None;
    if (first) return Constraint::FirstCharacter;
    if (last) return Constraint::LastCharacter;
    if (nth) return Constraint::NthLetter;
    return Constraint::Unselected;
}

// Which character, counted from 1, the Nth-letter test reads: the position, or the last one
// when the word is shorter; 0 when there is none to read.
qsizetype referencePosition(const LetterPosition& position, qsizetype length) {
    if (position.isLast()) return length;
    const double n = position.value();
    if (std::isnan(n)) return 0;
    if (n > static_cast<double>(length)) return length;
    if (n < 1) return 0;
    return static_cast<qsizetype>(n);
}

Verdict verdictOf(bool passes) {
    return passes ? Verdict::Passes : Verdict::Fails;
}

Verdict reference(const QString& word, const LetterPosition& position,
                  const word_filter::Inputs& in) {
    switch (in.constraint) {
        case Constraint::None:
            return Verdict::Passes;
        case Constraint::Unselected:
            return Verdict::Fails;
        case Constraint::FirstCharacter:
            return verdictOf(word.left(1).toLower() == in.firstCharacter.toLower());
        case Constraint::LastCharacter:
            return verdictOf(word.right(1).toLower() == in.lastCharacter.toLower());
        case Constraint::NthLetter:
            break;
    }
    const qsizetype at = referencePosition(position, word.size());
    if (at == 0) return Verdict::NoLetter;
    const QString letter = word.mid(at - 1, 1).toLower();
    const bool vowel = letter.size() == 1 && QStringLiteral("aeiou").contains(letter);
    if (in.letterClass == QStringLiteral("[vowel]")) return verdictOf(vowel);
    if (in.letterClass == QStringLiteral("[consonant]")) return verdictOf(!vowel);
    return verdictOf(letter == in.letterClass.toLower());
}

LetterPosition positionFrom(const FuzzInput& input, int source) {
    switch (source) {
        case 0:
            return LetterPosition::last();
        case 1: {
            const QString choice = input.text(1);
            const LetterPosition position = LetterPosition::fromChoice(choice);
            if (choice == QStringLiteral("last")) {
                FUZZ_CHECK(position.isLast());
            } else {
                FUZZ_CHECK(!position.isLast());
                const auto whole = conversions::toInt32(conversions::leadingNumber(choice));
                if (whole) FUZZ_CHECK(position.value() == *whole);
            }
            return position;
        }
        case 2: {
            const QString answer = input.text(1);
            const QString refusal = LetterPosition::refusal(answer);
            const LetterPosition position = LetterPosition::fromAnswer(answer);
            FUZZ_CHECK(!position.isLast());
            // An answer that is taken always names a letter of every non-empty word.
            if (refusal.isEmpty()) {
                FUZZ_CHECK(position.value() >= 1);
                FUZZ_CHECK(position.in(1) == 1);
            } else {
                FUZZ_CHECK(refusal == QStringLiteral("Must be numeric entry.") ||
                           refusal == QStringLiteral("Must be greater than zero."));
                if (refusal == QStringLiteral("Must be numeric entry."))
                    FUZZ_CHECK(!conversions::isNumeric(answer));
            }
            return position;
        }
        default: {
            double value = 0;
            input.rawDouble(1, value);
            return LetterPosition::number(value);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 8192) return 0;
    const FuzzInput input(data, size);
    const std::uint8_t control = input.byte(0, 0);

    const bool options[4] = {(control & 1) != 0, (control & 2) != 0, (control & 4) != 0,
                             (control & 8) != 0};
    word_filter::Inputs in;
    in.constraint = word_filter::selected(options[0], options[1], options[2], options[3]);
    FUZZ_CHECK(in.constraint == referenceSelected(options[0], options[1], options[2], options[3]));
    in.firstCharacter = input.text(2);
    in.lastCharacter = input.text(3);
    const int letterSource = control >> 6;
    in.letterClass = letterSource == 0   ? word_filter::kVowel
                     : letterSource == 1 ? word_filter::kConsonant
                                         : input.text(4);

    const LetterPosition position = positionFrom(input, (control >> 4) & 3);
    if (!position.isLast() && std::isfinite(position.value()))
        FUZZ_CHECK(position.value() == std::nearbyint(position.value()));

    // Only the fields the constraint reads take part in telling two filters apart.
    const word_filter::Inputs relevant = in.relevant();
    FUZZ_CHECK(relevant.relevant() == relevant);
    FUZZ_CHECK(relevant.constraint == in.constraint);

    const word_filter::WordTest test(position, in);
    const word_filter::WordTest testOfRelevant(position, relevant);
    for (qsizetype i = 5; i < input.count(); ++i) {
        const QString word = input.text(i);
        const Verdict verdict = test(word);
        FUZZ_CHECK(verdict == reference(word, position, in));
        FUZZ_CHECK(verdict == testOfRelevant(word));
        FUZZ_CHECK(verdict == word_filter::test(word, position, in));
        if (verdict == Verdict::NoLetter) FUZZ_CHECK(in.constraint == Constraint::NthLetter);
        const qsizetype at = position.in(word.size());
        FUZZ_CHECK(at >= 0 && at <= word.size());
    }
    return 0;
}
