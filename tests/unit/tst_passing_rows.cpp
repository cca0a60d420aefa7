/*
 * Checks PassingRows, which holds the 1-based rows of a word block that pass the current filter
 * inputs for a fixed letter position. The tests expect update() to return true when it derives the
 * rows anew and false when the new inputs leave them as they were.
 */
#include "generation/PassingRows.h"
#include "generation/PositionChoice.h"

#include <QTest>

#include <vector>

using word_filter::Constraint;
using word_filter::Inputs;

namespace {

// Rows are numbered from 1 to count(), so the loop starts at 1 and includes count() itself.
std::vector<std::int32_t> rowsOf(const PassingRows& rows) {
    std::vector<std::int32_t> all;
    for (std::int32_t k = 1; k <= rows.count(); ++k) all.push_back(rows.row(k));
    return all;
}

Inputs startsWith(const QString& character) {
    Inputs inputs;
    inputs.constraint = Constraint::FirstCharacter;
    inputs.firstCharacter = character;
    return inputs;
}

}  // namespace

class TestPassingRows : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void followsTheInputs() {
        const words::WordBlock words = {"apple", "Banana", "bird", "", "cats", "by"};
        PassingRows rows(words, PositionChoice::last());

        QVERIFY(rows.update(startsWith("b")));
        // Matching ignores case: Banana (row 2) passes for b, but the empty word (row 4) does not.
        QCOMPARE(rowsOf(rows), (std::vector<std::int32_t>{2, 3, 6}));

        // The same filter, or a change in a field it does not read: nothing to derive.
        QVERIFY(!rows.update(startsWith("b")));
        Inputs other = startsWith("b");
        other.lastCharacter = "s";
        QVERIFY(!rows.update(other));

        QVERIFY(rows.update(startsWith("C")));
        QCOMPARE(rowsOf(rows), (std::vector<std::int32_t>{5}));

        QVERIFY(rows.update(startsWith("z")));
        QVERIFY(rows.empty());

        // Default inputs apply no filter, so all six rows pass, the empty word too. Unselected,
        // tested next, passes none.
        Inputs none;
        QVERIFY(rows.update(none));
        QCOMPARE(rowsOf(rows), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6}));

        Inputs unselected;
        unselected.constraint = Constraint::Unselected;
        QVERIFY(rows.update(unselected));
        QVERIFY(rows.empty());
    }

    void keepsWordsWithoutTheLetter() {
        // The empty word has no last letter; it is listed (after a report), so it stays a
        // candidate.
        const words::WordBlock words = {"idea", "", "lamp", "tea"};
        PassingRows rows(words, PositionChoice::last());
        Inputs vowel;
        vowel.constraint = Constraint::NthLetter;
        vowel.letterClass = word_filter::kVowel;
        rows.update(vowel);
        // idea and tea end in a vowel and lamp fails. The empty word has no last letter and stays,
        // and verdict() tells that case apart from a plain failure.
        QCOMPARE(rowsOf(rows), (std::vector<std::int32_t>{1, 2, 4}));
        QCOMPARE(rows.verdict(""), word_filter::Verdict::NoLetter);
        QCOMPARE(rows.verdict("lamp"), word_filter::Verdict::Fails);
    }

    void usesTheRunsPosition() {
        const words::WordBlock words = {"tea", "by", "a", "bird"};
        PassingRows second(words, PositionChoice::number(2));
        Inputs vowel;
        vowel.constraint = Constraint::NthLetter;
        vowel.letterClass = word_filter::kVowel;
        second.update(vowel);
        // At position 2, tea has e and bird has i. The word a has no second letter and stays. by
        // is left out, so y does not count as a vowel here.
        QCOMPARE(rowsOf(second), (std::vector<std::int32_t>{1, 3, 4}));
    }
};

QTEST_APPLESS_MAIN(TestPassingRows)
#include "tst_passing_rows.moc"
