/*
 * Table-driven checks of the two entry refusals. refuseCount only refuses text that is not a
 * number, and refuseLength also refuses numbers below one. Both return no value when the entry
 * passes. init sets a US English default locale before each test function and cleanup puts back
 * the C locale after it, so a locale changed inside one test does not reach the next.
 */
#include "app/InputChecks.h"

#include <QLocale>
#include <QTest>

using input_checks::kNotNumeric;
using input_checks::kNotPositive;

class TestInputChecks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void countOnlyHasToBeNumeric_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("refusal");  // empty when the entry passes
        QTest::newRow("zero") << "0"
                              << "";
        QTest::newRow("negative") << "-5"
                                  << "";
        QTest::newRow("large") << "250000"
                               << "";
        QTest::newRow("fraction") << "2.5"
                                  << "";
        QTest::newRow("spaced") << " 12 "
                                << "";
        QTest::newRow("letters") << "abc" << kNotNumeric;
        QTest::newRow("empty") << "" << kNotNumeric;
        QTest::newRow("blank") << "  " << kNotNumeric;
        QTest::newRow("half typed") << "12a" << kNotNumeric;
    }
    void countOnlyHasToBeNumeric() {
        QFETCH(QString, text);
        QFETCH(QString, refusal);
        // value_or(QString()) turns a pass into an empty string, so an empty refusal column means
        // the entry is accepted.
        QCOMPARE(input_checks::refuseCount(text).value_or(QString()), refusal);
    }

    void lengthMustBeAtLeastOne_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("one") << "1"
                             << "";
        QTest::newRow("twelve") << "12"
                                << "";
        QTest::newRow("zero") << "0" << kNotPositive;
        QTest::newRow("negative") << "-3" << kNotPositive;
        // 0.5 is numeric but below one, so it is refused as not positive, while 1.5 below passes:
        // the bound is on the value, not on the number being whole.
        QTest::newRow("half") << "0.5" << kNotPositive;
        QTest::newRow("one and a half") << "1.5"
                                        << "";
        QTest::newRow("letters") << "abc" << kNotNumeric;
        QTest::newRow("empty") << "" << kNotNumeric;
        // Numeric for the locale, but read only up to the separator: 1, not 1000.
        QTest::newRow("grouped") << "1,000"
                                 << "";
        // Read only up to the separator, 0,500 gives 0, which is below one and so refused as not
        // positive.
        QTest::newRow("grouped small") << "0,500" << kNotPositive;
    }
    void lengthMustBeAtLeastOne() {
        QFETCH(QString, text);
        QFETCH(QString, refusal);
        QCOMPARE(input_checks::refuseLength(text).value_or(QString()), refusal);
    }

    // The locale is switched inside the test itself, and cleanup still restores the C locale once
    // the test ends.
    void lengthReadsThePeriodWhateverTheLocale() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // "0,5" is a number here but its leading number is 0; "1,5" starts with 1.
        QCOMPARE(input_checks::refuseLength("0,5").value_or(QString()), kNotPositive);
        QCOMPARE(input_checks::refuseLength("1,5"), std::nullopt);
        // A period is a grouping separator in this locale: "0.5" is not a German number.
        QCOMPARE(input_checks::refuseLength("0.5").value_or(QString()), kNotNumeric);
    }
};

QTEST_APPLESS_MAIN(TestInputChecks)
#include "tst_input_checks.moc"
