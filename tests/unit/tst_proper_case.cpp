#include "generation/ProperCase.h"

#include <QTest>

class TestProperCase : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void properCase_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "apple"
                               << "Apple";
        QTest::newRow("apostrophe") << "o'clock"
                                    << "O'clock";
        QTest::newRow("hyphen") << "well-known"
                                << "Well-known";
        QTest::newRow("inner capital lowered") << "mcDonald"
                                               << "Mcdonald";
        QTest::newRow("all capitals") << "CAT"
                                      << "Cat";
        QTest::newRow("accented") << "élan"
                                  << "Élan";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("space") << "new york"
                               << "New York";
        QTest::newRow("tab, LF, VT") << "a\tb\nc\vd"
                                     << "A\tB\nC\vD";
        QTest::newRow("FF, CR") << "a\fb\rc"
                                << "A\fB\rC";
        QTest::newRow("NUL") << QString::fromUtf16(u"ab\0cd", 5)
                             << QString::fromUtf16(u"Ab\0Cd", 5);
        QTest::newRow("doubled blanks") << "a  b"
                                        << "A  B";
        QTest::newRow("leading blank") << " ab"
                                       << " Ab";
        QTest::newRow("digit first") << "4x4"
                                     << "4x4";
    }
    void properCase() {
        QFETCH(QString, word);
        QFETCH(QString, expected);
        QCOMPARE(::properCase(word), expected);
    }
};

QTEST_APPLESS_MAIN(TestProperCase)
#include "tst_proper_case.moc"
