/*
 * Table-driven tests of the conversions helpers. isNumeric and toNumber read text by the default
 * QLocale, while leadingNumber reads a leading number the same way in every locale. toInt32 and
 * toInt16 round half to even and return nullopt when the rounded value does not fit or the input
 * is NaN. init() sets US English before each test, and cleanup() resets the default to C
 * afterwards.
 */
#include "generation/LocaleNumbers.h"

#include <QLocale>
#include <QTest>

class TestConversions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // Resetting here keeps the German default set by two tests from carrying into the next one.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void numericTest_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("numeric");
        QTest::newRow("plain") << "100" << true;
        QTest::newRow("spaces around") << "  12  " << true;
        QTest::newRow("negative zero") << "-0" << true;
        QTest::newRow("fraction") << "2.5" << true;
        QTest::newRow("exponent") << "1e5" << true;
        // In US English the comma is the group separator, so "1,000" reads as 1000.
        QTest::newRow("grouped") << "1,000" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blank") << "   " << false;
        QTest::newRow("letters") << "abc" << false;
        QTest::newRow("trailing letters") << "12a" << false;
        QTest::newRow("infinity") << "inf" << false;
        QTest::newRow("nan") << "nan" << false;
        // 1e999 is beyond the range of a double, so it counts as not numeric.
        QTest::newRow("overflow") << "1e999" << false;
        QTest::newRow("inner space") << "1 2" << false;
    }
    void numericTest() {
        QFETCH(QString, text);
        QFETCH(bool, numeric);
        QCOMPARE(conversions::isNumeric(text), numeric);
    }

    void numericTestFollowsTheLocale() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // value_or(-1) turns a failed parse into -1, which the comparison then shows; in German
        // the comma is the decimal point.
        QCOMPARE(conversions::toNumber("2,5").value_or(-1), 2.5);
        // In German the point groups thousands, so "1.000" is 1000.
        QCOMPARE(conversions::toNumber("1.000").value_or(-1), 1000.0);
    }

    // Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2. 2147483647.6 rounds
    // to 2147483648, past the int32 maximum, so it is refused. 32767.5 ties up to the even 32768,
    // which does not fit in int16. -32768.5 ties to the even -32768, which does fit.
    void roundingHalvesToEven() {
        QCOMPARE(conversions::toInt32(2.5).value(), 2);
        QCOMPARE(conversions::toInt32(3.5).value(), 4);
        QCOMPARE(conversions::toInt32(-2.5).value(), -2);
        QCOMPARE(conversions::toInt32(0.4).value(), 0);
        QCOMPARE(conversions::toInt32(99999.4).value(), 99999);
        QCOMPARE(conversions::toInt32(-1e10), std::nullopt);
        QCOMPARE(conversions::toInt32(2147483647.0).value(), 2147483647);
        QCOMPARE(conversions::toInt32(2147483647.6), std::nullopt);
        QCOMPARE(conversions::toInt16(32767.4).value(), 32767);
        QCOMPARE(conversions::toInt16(32767.5), std::nullopt);
        QCOMPARE(conversions::toInt16(-32768.5).value(), -32768);
        QCOMPARE(conversions::toInt16(std::numeric_limits<double>::quiet_NaN()), std::nullopt);
    }

    void leadingNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("ordinal") << "1st" << 1.0;
        QTest::newRow("4rd") << "4rd" << 4.0;
        QTest::newRow("no number") << "x" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        // Reading stops at the first character that is not part of a plain number, so "1,000"
        // gives 1.
        QTest::newRow("grouping stops") << "1,000" << 1.0;
        QTest::newRow("fraction") << "0.5" << 0.5;
        QTest::newRow("leading blanks") << "  -3abc" << -3.0;
        QTest::newRow("exponent") << "2e3x" << 2000.0;
        // An exponent sign with no digits after it is ignored, and the 7 before it stands.
        QTest::newRow("dangling exponent") << "7e" << 7.0;
        QTest::newRow("bare point") << "." << 0.0;
        QTest::newRow("point first") << ".25" << 0.25;
        // Only digits make the number: a second sign is no digit, so nothing is read.
        QTest::newRow("two signs") << "+-5" << 0.0;
    }
    void leadingNumber() {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(conversions::leadingNumber(text), value);
    }

    void leadingNumberIgnoresTheLocale() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(conversions::leadingNumber("2.5"), 2.5);
        // The comma is never a decimal point here, so "2,5" stops after the 2.
        QCOMPARE(conversions::leadingNumber("2,5"), 2.0);
    }
};

QTEST_APPLESS_MAIN(TestConversions)
#include "tst_conversions.moc"
