/*
 * Checks the word filter: which constraint the option flags select, what runVerdict gives for one
 * word under each constraint and position, which input changes count for a constraint, and that
 * WordPattern ignores ASCII case. Each wordTest row goes through positionOf and inputsOf. So every
 * row sets the first-character, last-character and letter-class fields to the same text, and only
 * the constraint decides which one is read. Verdicts have three values: NoLetter comes from a
 * letter test that has no letter to look at, and is kept apart from a plain Fails.
 */
#include "RunVerdict.h"
#include "core/WordPattern.h"
#include "generation/FilterInputs.h"
#include "generation/PositionChoice.h"

#include <QTest>

using word_filter::Constraint;
using word_filter::Inputs;
using word_filter::Verdict;

// These are registered so that the two enums can serve as QTest data columns.
Q_DECLARE_METATYPE(Constraint)
Q_DECLARE_METATYPE(Verdict)

namespace {

// "last" or a number, as the run's letter position.
PositionChoice positionOf(const QString& text) {
    return text == QStringLiteral("last") ? PositionChoice::last()
                                          : PositionChoice::number(text.toDouble());
}

// One text fills all three fields, so a row's verdict can depend only on the field its constraint
// reads.
Inputs inputsOf(Constraint constraint, const QString& field) {
    Inputs inputs;
    inputs.constraint = constraint;
    inputs.firstCharacter = inputs.lastCharacter = inputs.letterClass = field;
    return inputs;
}

}  // namespace

class TestWordFilter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The first true flag wins, in the order None, FirstCharacter, LastCharacter, NthLetter. For
    // example, false, false, true, true gives LastCharacter. With no flag true the result is
    // Unselected.
    void optionOrder() {
        using word_filter::selected;
        QCOMPARE(selected(true, true, true, true), Constraint::None);
        QCOMPARE(selected(false, true, true, true), Constraint::FirstCharacter);
        QCOMPARE(selected(false, false, true, true), Constraint::LastCharacter);
        QCOMPARE(selected(false, false, false, true), Constraint::NthLetter);
        QCOMPARE(selected(false, false, false, false), Constraint::Unselected);
    }

    void wordTest_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<Constraint>("constraint");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("position");
        QTest::addColumn<Verdict>("verdict");
        const auto none = Constraint::None;
        const auto first = Constraint::FirstCharacter;
        const auto last = Constraint::LastCharacter;
        const auto nth = Constraint::NthLetter;
        const auto passes = Verdict::Passes;
        const auto fails = Verdict::Fails;
        const auto noLetter = Verdict::NoLetter;
        const QString vowel = word_filter::kVowel;
        const QString consonant = word_filter::kConsonant;

        // None passes every word, the empty word included. Unselected fails even apple.
        QTest::newRow("no options") << "apple" << none << ""
                                    << "1" << passes;
        QTest::newRow("no options, empty word") << "" << none << ""
                                                << "1" << passes;
        QTest::newRow("nothing selected") << "apple" << Constraint::Unselected << ""
                                          << "1" << fails;

        // The first-character test ignores case but not accents: A matches apple and b matches
        // Banana, yet e does not match élan while É does.
        QTest::newRow("start A: apple") << "apple" << first << "A"
                                        << "1" << passes;
        QTest::newRow("start A: Banana") << "Banana" << first << "A"
                                         << "1" << fails;
        QTest::newRow("start b: Banana") << "Banana" << first << "b"
                                         << "1" << passes;
        QTest::newRow("start e: élan") << "élan" << first << "e"
                                       << "1" << fails;
        QTest::newRow("start É: élan") << "élan" << first << "É"
                                       << "1" << passes;
        // An empty field matches only the empty word. A two-character field such as ap matches no
        // word, not even apple.
        QTest::newRow("start empty: apple") << "apple" << first << ""
                                            << "1" << fails;
        QTest::newRow("start empty: empty word") << "" << first << ""
                                                 << "1" << passes;
        QTest::newRow("start a: empty word") << "" << first << "a"
                                             << "1" << fails;
        QTest::newRow("start two characters") << "apple" << first << "ap"
                                              << "1" << fails;

        QTest::newRow("end s: cats") << "cats" << last << "s"
                                     << "1" << passes;
        QTest::newRow("end s: CAT") << "CAT" << last << "s"
                                    << "1" << fails;
        QTest::newRow("end T: CAT") << "CAT" << last << "T"
                                    << "1" << passes;
        // Ā ends in the byte 0x80, which no ASCII character is.
        QTest::newRow("end ā: MĀ") << "MĀ" << last << "ā"
                                   << "1" << passes;
        // As with the first character, an empty field passes the empty word and any letter fails
        // it.
        QTest::newRow("end empty: empty word") << "" << last << ""
                                               << "1" << passes;
        QTest::newRow("end s: empty word") << "" << last << "s"
                                           << "1" << fails;

        // A position past the word's end means its last letter. That is why a, at position 2,
        // passes as a vowel: it is the word's only letter.
        QTest::newRow("2nd vowel: tea") << "tea" << nth << vowel << "2" << passes;
        QTest::newRow("2nd vowel: by") << "by" << nth << vowel << "2" << fails;
        QTest::newRow("2nd vowel: a (last letter)") << "a" << nth << vowel << "2" << passes;
        QTest::newRow("1st vowel: upper case") << "Apple" << nth << vowel << "1" << passes;
        QTest::newRow("last consonant: lamp") << "lamp" << nth << consonant << "last" << passes;
        QTest::newRow("last consonant: idea") << "idea" << nth << consonant << "last" << fails;
        // The last letter in plain ASCII is told apart without decoding the word: each vowel,
        // either case, and one letter.
        for (const char* word : {"tea", "tree", "MENU", "pi", "piano", "Emu"})
            QTest::addRow("last vowel: %s", qPrintable(word))
                << word << nth << vowel << "last" << passes;
        // MENU ends in U, a vowel in either case, so the consonant test fails.
        QTest::newRow("last consonant: MENU") << "MENU" << nth << consonant << "last" << fails;
        QTest::newRow("last consonant: sky") << "sky" << nth << consonant << "last" << passes;
        // A one-letter class also ignores case: REV ends in V and matches v.
        QTest::newRow("last letter: REV") << "REV" << nth << "v"
                                          << "last" << passes;
        QTest::newRow("last letter: revs") << "revs" << nth << "v"
                                           << "last" << fails;
        // Anything that is not one of the vowels counts as a consonant, so é, an apostrophe and a
        // hyphen each pass as one.
        QTest::newRow("accent is a consonant") << "café" << nth << consonant << "last" << passes;
        QTest::newRow("accent is no vowel") << "café" << nth << vowel << "last" << fails;
        QTest::newRow("apostrophe is a consonant")
            << "o'clock" << nth << consonant << "2" << passes;
        QTest::newRow("hyphen is a consonant") << "a-ha" << nth << consonant << "2" << passes;
        // Ark's third letter is k, while bird's is r in either case.
        QTest::newRow("3rd r: Ark") << "Ark" << nth << "r"
                                    << "3" << fails;
        QTest::newRow("3rd r: bird") << "bird" << nth << "r"
                                     << "3" << passes;
        QTest::newRow("3rd R: bird") << "bird" << nth << "R"
                                     << "3" << passes;
        // An empty class matches no letter at all.
        QTest::newRow("letter: empty class") << "bird" << nth << ""
                                             << "3" << fails;
        // Position 5 is past both words, so it means the last letter. bed ends in d and orange in
        // e, which is why d and g pass at position 5 but not a vowel.
        QTest::newRow("x=5 vowel: bed") << "bed" << nth << vowel << "5" << fails;
        QTest::newRow("x=5 vowel: orange") << "orange" << nth << vowel << "5" << fails;
        QTest::newRow("x=5 g: orange") << "orange" << nth << "g"
                                       << "5" << passes;
        QTest::newRow("x=5 d: bed") << "bed" << nth << "d"
                                    << "5" << passes;
        // Halves go to the even neighbour: 2.5 is the 2nd letter, 4.5 the 4th.
        QTest::newRow("2.5 is 2: beads") << "beads" << nth << "e"
                                         << "2.5" << passes;
        QTest::newRow("4.5 is 4: beads") << "beads" << nth << "d"
                                         << "4.5" << passes;
        // 1.6 rounds to the nearest whole position, 2, which is the e of beads.
        QTest::newRow("1.6 is 2: beads") << "beads" << nth << "e"
                                         << "1.6" << passes;
        // Far beyond any word, and beyond a 16-bit integer: the last letter.
        QTest::newRow("40000: lamp") << "lamp" << nth << "p"
                                     << "40000" << passes;
        // 1e300 is far beyond any integer type, yet it still means the last letter: lamp ends in p
        // and idea in a vowel.
        QTest::newRow("1e300: lamp") << "lamp" << nth << consonant << "1e300" << passes;
        QTest::newRow("1e300: idea") << "idea" << nth << consonant << "1e300" << fails;

        // NoLetter comes only from the letter test, for an empty word or for a position that
        // rounds below 1. That covers 0, -3, and 0.5, which rounds to 0.
        QTest::newRow("empty word, vowel") << "" << nth << vowel << "1" << noLetter;
        QTest::newRow("empty word, consonant") << "" << nth << consonant << "last" << noLetter;
        QTest::newRow("empty word, letter") << "" << nth << "a"
                                            << "2" << noLetter;
        QTest::newRow("position 0") << "tea" << nth << vowel << "0" << noLetter;
        QTest::newRow("position -3") << "tea" << nth << "t"
                                     << "-3" << noLetter;
        QTest::newRow("position 0.5 is 0") << "tea" << nth << "t"
                                           << "0.5" << noLetter;
        // A character is a code point, as a word's length counts them, beyond the first
        // plane too; the one-to-one case mappings leave a dotted capital I as it is.
        const QString script = QString::fromUtf8("𝒶");
        QTest::newRow("start beyond the first plane")
            << script + "bc" << first << script << "" << passes;
        QTest::newRow("end beyond the first plane")
            << "ab" + script << last << script << "" << passes;
        QTest::newRow("2nd after a letter beyond the first plane") << script + "bc" << nth << "b"
                                                                   << "2" << passes;
        // The word is four UTF-16 units but three characters, so position 3 is c and not the
        // second half of the pair.
        QTest::newRow("3rd of 3 characters in 4 units") << script + "bc" << nth << "c"
                                                        << "3" << passes;
        QTest::newRow("start İ: İstanbul")
            << QString::fromUtf8("İstanbul") << first << QString::fromUtf8("İ") << "" << passes;
        // i does not match the dotted capital İ, since no one-to-one mapping joins them.
        QTest::newRow("start i: İstanbul") << QString::fromUtf8("İstanbul") << first << "i"
                                           << "" << fails;
        QTest::newRow("İ is no vowel") << QString::fromUtf8("İ") << nth << vowel << "1" << fails;
    }
    void wordTest() {
        QFETCH(QString, word);
        QFETCH(Constraint, constraint);
        QFETCH(QString, field);
        QFETCH(QString, position);
        QFETCH(Verdict, verdict);
        // The position text becomes a PositionChoice even when the constraint never reads it.
        QCOMPARE(runVerdict(word, positionOf(position), inputsOf(constraint, field)), verdict);
    }

    // relevant() keeps only the field the constraint reads. Under FirstCharacter, changing the
    // last character or the letter class leaves it equal, while changing the first character does
    // not.
    void changesOnlyCountWhereTheConstraintLooks() {
        Inputs a = inputsOf(Constraint::FirstCharacter, QStringLiteral("b"));
        Inputs b = a;
        b.lastCharacter = QStringLiteral("z");
        b.letterClass = word_filter::kVowel;
        QCOMPARE(a.relevant(), b.relevant());
        b.firstCharacter = QStringLiteral("c");
        QVERIFY(!(a.relevant() == b.relevant()));

        Inputs none = inputsOf(Constraint::None, QStringLiteral("x"));
        // Under None no field is kept, so the result equals the inputs of the same constraint with
        // empty text.
        QCOMPARE(none.relevant(), inputsOf(Constraint::None, QString()));
        Inputs nth = inputsOf(Constraint::NthLetter, QStringLiteral("q"));
        QCOMPARE(nth.relevant().letterClass, QStringLiteral("q"));
        QVERIFY(nth.relevant().firstCharacter.isEmpty());
        // The same text under NthLetter and under LastCharacter gives unequal results, since a
        // different field is read.
        QVERIFY(!(nth.relevant() == inputsOf(Constraint::LastCharacter, "q").relevant()));
    }

    // A pattern compares without case, every capital from A to Z, in the word and the pattern.
    void patternIgnoresCase() {
        // Case is ignored on both sides: a capital in the word, as in Zebra, and one in the
        // pattern, as in *Z or A?.
        QVERIFY(words::WordPattern("z*").matches("Zebra"));
        QVERIFY(words::WordPattern("*Z").matches("quiz"));
        QVERIFY(words::WordPattern("A?").matches("an"));
        QVERIFY(!words::WordPattern("z*").matches("yak"));
    }
};

QTEST_APPLESS_MAIN(TestWordFilter)
#include "tst_word_filter.moc"
