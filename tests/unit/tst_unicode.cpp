// The core's Unicode layer (utf8proc) against what Qt, which the window and the command line
// used before, does with every code point: the same case mappings, the same blanks, and letters
// that differ only where utf8proc knows a newer Unicode than Qt.
#include "core/Unicode.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QTest>

namespace {

bool isSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

std::string utf8Of(char32_t c) {
    std::string out;
    unicode::append(out, c);
    return out;
}

}  // namespace

class TestUnicode : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void caseMappingsAsBefore() {
        int checked = 0;
        for (char32_t c = 0; c <= 0x10FFFF; ++c) {
            if (isSurrogate(c)) continue;
            if (unicode::toLower(c) != QChar::toLower(c) ||
                unicode::toUpper(c) != QChar::toUpper(c) ||
                unicode::toFolded(c) != QChar::toCaseFolded(c))
                QFAIL(qPrintable(QStringLiteral("U+%1: lower %2/%3, upper %4/%5, folded %6/%7")
                                     .arg(uint(c), 4, 16, QChar(u'0'))
                                     .arg(uint(unicode::toLower(c)), 0, 16)
                                     .arg(QChar::toLower(c), 0, 16)
                                     .arg(uint(unicode::toUpper(c)), 0, 16)
                                     .arg(QChar::toUpper(c), 0, 16)
                                     .arg(uint(unicode::toFolded(c)), 0, 16)
                                     .arg(QChar::toCaseFolded(c), 0, 16)));
            ++checked;
        }
        QCOMPARE(checked, 0x110000 - 0x800);
        // The characters whose full mapping is several characters keep their own form.
        QCOMPARE(unicode::toUpper(U'ß'), U'ß');
        QCOMPARE(unicode::toLower(U'İ'), U'İ');
        QCOMPARE(unicode::toUpper(U'ᾳ'), U'ᾳ');
        QCOMPARE(unicode::toFolded(U'ẞ'), U'ß');
    }

    // Only letters Qt's older Unicode tables have not assigned yet differ.
    void lettersAndBlanks() {
        int newer = 0;
        for (char32_t c = 0; c <= 0x10FFFF; ++c) {
            if (isSurrogate(c)) continue;
            QCOMPARE(unicode::isSpace(c), QChar::isSpace(c));
            if (unicode::isLetter(c) == QChar::isLetter(c)) continue;
            QVERIFY2(unicode::isLetter(c) && QChar::category(c) == QChar::Other_NotAssigned,
                     qPrintable(QString::number(uint(c), 16)));
            ++newer;
        }
        QVERIFY(newer > 0);
        QVERIFY(unicode::isLetter(U'é') && unicode::isLetter(U'Ω') && unicode::isLetter(U'中'));
        QVERIFY(!unicode::isLetter(U'€') && !unicode::isLetter(U'½') && !unicode::isLetter(U'1'));
    }

    void trimmedAndLowered_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("ascii") << "  Noun\t";
        QTest::newRow("no-break space") << QString::fromUtf8("\u00a0Verb\u2003");
        QTest::newRow("inner blank kept") << " a b ";
        QTest::newRow("only blanks") << " \n ";
        QTest::newRow("accents") << QString::fromUtf8(" ÉLAN Ça ");
        QTest::newRow("beyond the first plane") << QString::fromUtf8("𐐀𐐁 ");
    }
    void trimmedAndLowered() {
        QFETCH(QString, text);
        const std::string utf8 = text.toStdString();
        QCOMPARE(QString::fromStdString(std::string(unicode::trimmed(utf8))), text.trimmed());
        QCOMPARE(QString::fromStdString(unicode::lower(utf8)), text.toLower());
    }

    // Every code point's encoding, and the malformed sequences a database or a command line
    // can hold, are judged as Qt judged them; a broken byte reads as U+FFFD.
    void wellFormedUtf8() {
        for (char32_t c = 0; c <= 0x10FFFF; ++c) {
            // Surrogates encoded as if they were characters.
            const std::string bytes = isSurrogate(c)
                                          ? std::string{char(0xED), char(0xA0 | ((c >> 6) & 0x1F)),
                                                        char(0x80 | (c & 0x3F))}
                                          : utf8Of(c);
            const bool qt = QByteArrayView(bytes.data(), qsizetype(bytes.size())).isValidUtf8();
            if (unicode::isValidUtf8(bytes) != qt) QFAIL(qPrintable(QString::number(uint(c), 16)));
            if (isSurrogate(c)) continue;
            std::size_t at = 0;
            QCOMPARE(unicode::next(bytes, at), c);
            QCOMPARE(at, bytes.size());
            QCOMPARE(unicode::characters(bytes), std::size_t{1});
        }
    }

    void malformedUtf8_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("overlong slash") << QByteArray("\xC0\xAF");
        QTest::newRow("overlong three") << QByteArray("\xE0\x80\xAF");
        QTest::newRow("overlong four") << QByteArray("\xF0\x80\x80\xAF");
        QTest::newRow("past the last") << QByteArray("\xF4\x90\x80\x80");
        QTest::newRow("cut short") << QByteArray("ab\xE2\x82");
        QTest::newRow("lead byte last") << QByteArray("ab\xC3");
        QTest::newRow("stray continuation") << QByteArray("a\x80z");
        QTest::newRow("never a byte") << QByteArray("\xFE\xFF");
        QTest::newRow("lead without continuation") << QByteArray("\xC3z");
        QTest::newRow("non-character") << QByteArray("\xEF\xBF\xBE");
        QTest::newRow("last code point") << QByteArray("\xF4\x8F\xBF\xBF");
        QTest::newRow("plain") << QByteArray("café");
    }
    void malformedUtf8() {
        QFETCH(QByteArray, bytes);
        const std::string text = bytes.toStdString();
        QCOMPARE(unicode::isValidUtf8(text), QByteArrayView(bytes).isValidUtf8());
        // One U+FFFD for every byte that belongs to no character, as Qt read a command line.
        QCOMPARE(QString::fromStdString(unicode::valid(text)), QString::fromUtf8(bytes));
    }
};

QTEST_APPLESS_MAIN(TestUnicode)
#include "tst_unicode.moc"
