#include "core/ProperCase.h"
#include "generation/CoreText.h"

#include <QTest>

// Proper case as a run lists a word: the core's, on the word as the query's result holds it,
// made the text of its row.
QString properCase(const QString& word) {
    return FromCore()(words::properCase(word.toStdString()));
}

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
        // Beyond the first plane: Deseret small letters have capitals too.
        QTest::newRow("surrogate pairs") << QString::fromUtf8(
                                                "\xf0\x90\x90\xa8\xf0\x90\x90\x80 "
                                                "\xf0\x90\x90\xa8")
                                         << QString::fromUtf8(
                                                "\xf0\x90\x90\x80\xf0\x90\x90\xa8 "
                                                "\xf0\x90\x90\x80");
        // The dotted capital I has no one-character lower case; it stays as it is rather than
        // grow a combining dot, so the word keeps its length.
        QTest::newRow("dotted capital I") << QString::fromUtf8("\xc4\xb0STANBUL x\xc4\xb0")
                                          << QString::fromUtf8("\xc4\xb0stanbul X\xc4\xb0");
        // U+FEFF first is a character of the word, not a byte-order mark to drop.
        QTest::newRow("zero-width no-break space first")
            << QChar(0xFEFF) + QString("AB c") << QChar(0xFEFF) + QString("ab C");
    }
    void properCase() {
        QFETCH(QString, word);
        QFETCH(QString, expected);
        QCOMPARE(::properCase(word), expected);
        QCOMPARE(::properCase(word).size(), word.size());
    }
};

QTEST_APPLESS_MAIN(TestProperCase)
#include "tst_proper_case.moc"
