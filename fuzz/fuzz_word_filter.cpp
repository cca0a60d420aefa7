// Any word through the filter a run uses, with any option buttons selected, any field texts
// and any letter position, against a reference written from the rules of the "Options" group
// rather than from the code under test.
//
// Input: a control field, the position text, the first-character field, the last-character
// field, the letter field, then the words, all cut at byte 0xFF (see FuzzInput).
// Control byte 0: bits 0-3 the four option buttons (do not use options, starts with, ends
// with, Nth letter); bits 4-5 where the position comes from (0 "last", 1 the position list's
// text, 2 an answer to the question, 3 the position text's first eight bytes as a number);
// bits 6-7 the letter field (0 "[vowel]", 1 "[consonant]", else its text).
// The first- and last-character fields also serve as whole-word patterns (`?` one character, `*`
// any run, case not counted) against every word, checked against a table of which pattern
// prefix matches which word prefix.
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "core/WordPattern.h"
#include "generation/CoreText.h"
#include "generation/FilterInputs.h"
#include "generation/LocaleNumbers.h"
#include "generation/PassingRows.h"
#include "generation/PositionChoice.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

using word_filter::Verdict;

namespace {

// The controls as the window holds them.
struct Controls {
    bool doNotUseOptions = false, startsWith = false, endsWith = false, nthLetter = false;
    QString first, last, letter;
};

// Letter case never matters: both sides are lower-cased.
bool sameIgnoringCase(const QString& a, const QString& b) {
    return a.toLower() == b.toLower();
}

// A character is a code point, as a word's length counts them.
QString character(const QList<uint>& characters, qsizetype i) {
    const char32_t c = characters[i];
    return QString::fromUcs4(&c, 1);
}

// The character the Nth-letter rule reads: the Nth of a word that has one, the last of a
// shorter word, none in an empty word or at a position below 1.
std::optional<QString> letterAt(const QString& word, const PositionChoice& position) {
    const QList<uint> characters = word.toUcs4();
    if (characters.isEmpty()) return std::nullopt;
    if (position.isLast()) return character(characters, characters.size() - 1);
    const double n = position.value();
    if (!(n >= 1)) return std::nullopt;
    if (double(characters.size()) < n) return character(characters, characters.size() - 1);
    return character(characters, qsizetype(n) - 1);
}

Verdict passesIf(bool condition) {
    return condition ? Verdict::Passes : Verdict::Fails;
}

// The first selected option button, in the order of the group, decides.
Verdict reference(const QString& word, const PositionChoice& position, const Controls& c) {
    const QList<uint> characters = word.toUcs4();
    const QString firstCharacter = word.isEmpty() ? QString() : character(characters, 0);
    const QString lastCharacter =
        word.isEmpty() ? QString() : character(characters, characters.size() - 1);
    if (c.doNotUseOptions) return Verdict::Passes;
    if (c.startsWith) return passesIf(sameIgnoringCase(firstCharacter, c.first));
    if (c.endsWith) return passesIf(sameIgnoringCase(lastCharacter, c.last));
    if (!c.nthLetter) return Verdict::Fails;
    const std::optional<QString> letter = letterAt(word, position);
    if (!letter) return Verdict::NoLetter;
    // Only the five plain vowels count; every other character is a consonant.
    static const QStringList vowels{"a", "e", "i", "o", "u"};
    const bool vowel = vowels.contains(letter->toLower());
    if (c.letter == QStringLiteral("[vowel]")) return passesIf(vowel);
    if (c.letter == QStringLiteral("[consonant]")) return passesIf(!vowel);
    return passesIf(sameIgnoringCase(*letter, c.letter));
}

bool sameCharacter(uint a, uint b) {
    const char32_t first = a, second = b;
    return QString::fromUcs4(&first, 1).compare(QString::fromUcs4(&second, 1),
                                                Qt::CaseInsensitive) == 0;
}

// matches[i][j]: the first i characters of the pattern match the first j of the word. A star
// matches nothing (the row above) or one more character (the column before); `?` and a plain
// character take exactly one.
bool patternReference(const QString& pattern, const QString& word) {
    const QList<uint> p = pattern.toUcs4();
    const QList<uint> w = word.toUcs4();
    std::vector<std::vector<bool>> matches(std::size_t(p.size()) + 1,
                                           std::vector<bool>(std::size_t(w.size()) + 1));
    matches[0][0] = true;
    for (qsizetype i = 1; i <= p.size(); ++i) {
        for (qsizetype j = 0; j <= w.size(); ++j) {
            const uint c = p[i - 1];
            bool m;
            if (c == U'*')
                m = matches[i - 1][j] || (j > 0 && matches[i][j - 1]);
            else
                m = j > 0 && matches[i - 1][j - 1] && (c == U'?' || sameCharacter(c, w[j - 1]));
            matches[i][j] = m;
        }
    }
    return matches[p.size()][w.size()];
}

PositionChoice positionFrom(const FuzzInput& input, int source) {
    switch (source) {
        case 0:
            return PositionChoice::last();
        case 1: {
            const QString choice = input.text(1);
            const PositionChoice position = PositionChoice::fromChoice(choice);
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
            const QString refusal = PositionChoice::refusal(answer);
            const PositionChoice position = PositionChoice::fromAnswer(answer);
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
            return PositionChoice::number(value);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 8192) return 0;
    const FuzzInput input(data, size);
    const std::uint8_t control = input.byte(0, 0);

    Controls c;
    c.doNotUseOptions = (control & 1) != 0;
    c.startsWith = (control & 2) != 0;
    c.endsWith = (control & 4) != 0;
    c.nthLetter = (control & 8) != 0;
    c.first = input.text(2);
    c.last = input.text(3);
    const int letterSource = control >> 6;
    c.letter = letterSource == 0   ? QStringLiteral("[vowel]")
               : letterSource == 1 ? QStringLiteral("[consonant]")
                                   : input.text(4);

    const PositionChoice position = positionFrom(input, (control >> 4) & 3);
    if (!position.isLast() && std::isfinite(position.value()))
        FUZZ_CHECK(position.value() == std::nearbyint(position.value()));

    // The window's inputs as a run reads them, every field filled: the run must look only at
    // the one its option reads.
    word_filter::Inputs in;
    in.constraint = word_filter::selected(c.doNotUseOptions, c.startsWith, c.endsWith, c.nthLetter);
    in.firstCharacter = c.first;
    in.lastCharacter = c.last;
    in.letterClass = c.letter;

    // The words as a query's result holds them, and as the list would show them.
    words::WordBlock block;
    for (qsizetype i = 5; i < input.count(); ++i) block.append(input.text(i).toStdString());
    QStringList words;
    for (std::size_t i = 0; i < block.size(); ++i) words.append(FromCore()(block[i]));
    PassingRows passing(block, position);
    passing.update(in);
    std::vector<std::int32_t> rows;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const Verdict expected = reference(words[i], position, c);
        FUZZ_CHECK(passing.verdict(block[std::size_t(i)]) == expected);
        // A word without the letter to test is listed once the run has reported it.
        if (expected != Verdict::Fails) rows.push_back(std::int32_t(i + 1));
    }
    FUZZ_CHECK(passing.count() == std::int32_t(rows.size()));
    for (const QString& text : {c.first, c.last}) {
        const words::WordPattern pattern(text.toStdString());
        for (const QString& word : words) {
            // The table costs the product of the two lengths; the match under test does not.
            if (text.size() * word.size() <= 1 << 16)
                FUZZ_CHECK(pattern.matches(word.toStdString()) == patternReference(text, word));
        }
    }
    for (std::size_t k = 0; k < rows.size(); ++k)
        FUZZ_CHECK(passing.row(std::int32_t(k + 1)) == rows[k]);
    return 0;
}
