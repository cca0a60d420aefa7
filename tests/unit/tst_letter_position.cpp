/*
 * Exercises PositionChoice in four ways: reading a typed answer or a list choice into a letter
 * position, the refusal text for a bad answer, and mapping a position onto a word of a given
 * length with in(). Answers are read with the default locale. init sets that locale to US English
 * and cleanup resets it to C.
 */
#include "generation/PositionChoice.h"

#include <QLocale>
#include <QTest>

#include <cmath>

class TestLetterPosition : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void answerRefusal_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("refusal");
        const QString numeric = QStringLiteral("Must be numeric entry.");
        const QString positive = QStringLiteral("Must be greater than zero.");
        QTest::newRow("cancel") << "" << numeric;
        QTest::newRow("blank") << "  " << numeric;
        QTest::newRow("letters") << "abc" << numeric;
        // 1e400 is outside the range of a double, so it is refused as not numeric rather than as
        // too large.
        QTest::newRow("overflow") << "1e400" << numeric;
        QTest::newRow("zero") << "0" << positive;
        QTest::newRow("negative") << "-3" << positive;
        // Rounding comes before the bound is checked: 0.5 rounds to 0 and is refused, while 0.6
        // rounds to 1 and passes.
        QTest::newRow("half rounds to zero") << "0.5" << positive;
        QTest::newRow("far below") << "-1e10" << positive;
        QTest::newRow("just rounds to one") << "0.6"
                                            << "";
        QTest::newRow("one") << "1"
                             << "";
        QTest::newRow("spaces around") << " 5 "
                                       << "";
        // No upper bound applies to the answer, so 40000 passes even though it does not fit in 16
        // bits.
        QTest::newRow("beyond 16 bits") << "40000"
                                        << "";
    }
    void answerRefusal() {
        QFETCH(QString, answer);
        QFETCH(QString, refusal);
        QCOMPARE(PositionChoice::refusal(answer), refusal);
    }

    // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Under the German locale 4,5 also
    // gives 4, and 0,4 rounds to 0 and is refused.
    void answerIsRoundedHalvesToEven() {
        QCOMPARE(PositionChoice::fromAnswer("2.5").value(), 2.0);
        QCOMPARE(PositionChoice::fromAnswer("3.5").value(), 4.0);
        QCOMPARE(PositionChoice::fromAnswer("1.4").value(), 1.0);
        QVERIFY(!PositionChoice::fromAnswer("7").isLast());
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(PositionChoice::fromAnswer("4,5").value(), 4.0);
        QCOMPARE(PositionChoice::refusal("0,4"), QStringLiteral("Must be greater than zero."));
    }

    void choices() {
        QCOMPARE(PositionChoice::fromChoice("1st"), PositionChoice::number(1));
        QCOMPARE(PositionChoice::fromChoice("2nd"), PositionChoice::number(2));
        QCOMPARE(PositionChoice::fromChoice("3rd"), PositionChoice::number(3));
        // Only the leading digits count, so a wrong suffix such as 4rd still gives 4, and an empty
        // choice gives position 0.
        QCOMPARE(PositionChoice::fromChoice("4rd"), PositionChoice::number(4));
        QCOMPARE(PositionChoice::fromChoice("last"), PositionChoice::last());
        QCOMPARE(PositionChoice::fromChoice(""), PositionChoice::number(0));
    }

    void letterInAWord() {
        // in(n) keeps the result within 0..n. Positions past the end land on the last letter, even
        // 40000 and 1e300. Zero or negative positions give 0, and so does any position in an empty
        // word.
        QCOMPARE(PositionChoice::number(3).in(5), std::size_t{3});
        QCOMPARE(PositionChoice::number(5).in(5), std::size_t{5});
        QCOMPARE(PositionChoice::number(6).in(5), std::size_t{5});
        QCOMPARE(PositionChoice::number(40000).in(4), std::size_t{4});
        QCOMPARE(PositionChoice::number(1e300).in(4), std::size_t{4});
        QCOMPARE(PositionChoice::last().in(4), std::size_t{4});
        QCOMPARE(PositionChoice::last().in(0), std::size_t{0});
        QCOMPARE(PositionChoice::number(1).in(0), std::size_t{0});
        QCOMPARE(PositionChoice::number(0).in(5), std::size_t{0});
        QCOMPARE(PositionChoice::number(-7).in(5), std::size_t{0});
    }

    // A NaN position must behave exactly like position 0: it names no letter in any word and
    // compares equal to number(0).
    void notANumberNamesNoLetter() {
        // Was converted to a whole number unchecked, which is undefined for NaN.
        const PositionChoice position = PositionChoice::number(std::nan(""));
        QCOMPARE(position.in(5), std::size_t{0});
        QCOMPARE(position.in(0), std::size_t{0});
        QCOMPARE(position, PositionChoice::number(0));
    }
};

QTEST_APPLESS_MAIN(TestLetterPosition)
#include "tst_letter_position.moc"
