/*
 * Checks the settings_keys readers and converters against a MemorySettings whose `values` map each
 * test fills directly. Every reader falls back to its key's default when the key is absent, when
 * its text does not convert, or when the value is out of range; plain texts alone come back
 * exactly as stored. Numbers and booleans are parsed through the default QLocale, which init sets
 * to US English before each test and cleanup resets to C afterwards. The spelling is taken from
 * the locale's name unless the "Spelling" key names one it knows.
 */
#include "MemorySettings.h"
#include "app/SettingsKeys.h"

#include <QLocale>
#include <QTest>

using namespace settings_keys;

class TestSettingsKeys : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // With US English the decimal point is '.', so texts such as "2.5" convert; the German test
    // changes the locale within itself and relies on cleanup to undo it.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void emptyStoreReadsTheDefaults() {
        const MemorySettings empty;
        QCOMPARE(readText(empty, kHowMany), QStringLiteral("100"));
        QCOMPARE(readText(empty, kLetterCount), QStringLiteral("4"));
        QCOMPARE(readText(empty, kStartLetter), QStringLiteral("a"));
        QCOMPARE(readText(empty, kEndLetter), QStringLiteral("a"));
        // readChecked takes no key: it reads kCheck1, as the stored-values test shows when "1"
        // there yields true.
        QCOMPARE(readChecked(empty), false);
        const QList<bool> options = {readOption(empty, kOption1), readOption(empty, kOption2),
                                     readOption(empty, kOption3), readOption(empty, kOption4),
                                     readOption(empty, kOption5), readOption(empty, kOption6)};
        // Option1 and Option6 default to true, the other four options to false.
        QCOMPARE(options, QList<bool>({true, false, false, false, false, true}));
        // The last argument is the number of entries in the list; an absent index reads as 0.
        QCOMPARE(readIndex(empty, kCombo, 5), 0);
        QCOMPARE(readIndex(empty, kNthLetter, 6), 0);
        QCOMPARE(readIndex(empty, kLetterMustBe, 28), 0);
        QCOMPARE(readSplashHidden(empty), false);
    }

    void storedFormsAreTheTextsTheReadersTakeBack() {
        // These are the texts the store holds, and each converts back to the value it came from.
        QCOMPARE(fromBool(true), QStringLiteral("True"));
        QCOMPARE(fromBool(false), QStringLiteral("False"));
        QCOMPARE(fromInt(-1), QStringLiteral("-1"));
        QCOMPARE(fromInt(27), QStringLiteral("27"));
        QCOMPARE(toBool(fromBool(true)), std::optional<bool>(true));
        QCOMPARE(toBool(fromBool(false)), std::optional<bool>(false));
        QCOMPARE(toInt16(fromInt(-1)), std::optional<std::int16_t>(-1));
    }

    void booleanConversion_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");  // 1 true, 0 false, -1 does not convert
        QTest::newRow("True") << "True" << 1;
        QTest::newRow("lower true") << "true" << 1;
        QTest::newRow("upper FALSE") << "FALSE" << 0;
        QTest::newRow("mixed fAlSe") << "fAlSe" << 0;
        QTest::newRow("spaced") << " True " << 1;
        QTest::newRow("one") << "1" << 1;
        QTest::newRow("zero") << "0" << 0;
        // Any nonzero number reads as true, fractions included, while "-0" is zero and so reads as
        // false.
        QTest::newRow("minus one") << "-1" << 1;
        QTest::newRow("fraction") << "0.5" << 1;
        QTest::newRow("negative zero") << "-0" << 0;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("yes") << "yes" << -1;
        // Blanks around the text are trimmed, but the rest must convert whole, so a valid word
        // followed by extra letters is refused.
        QTest::newRow("truthy prefix") << "Truex" << -1;
    }
    void booleanConversion() {
        QFETCH(QString, text);
        QFETCH(int, expected);
        const std::optional<bool> value = toBool(text);
        QCOMPARE(value.has_value() ? int(*value) : -1, expected);
    }

    void integerConversion_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");  // 99999 when the text does not convert
        QTest::newRow("plain") << "4" << 4;
        QTest::newRow("negative") << "-1" << -1;
        QTest::newRow("spaced") << " 3 " << 3;
        // A fraction is rounded half to even: 2.5 gives 2 and 3.5 gives 4.
        QTest::newRow("half to even down") << "2.5" << 2;
        QTest::newRow("half to even up") << "3.5" << 4;
        QTest::newRow("largest") << "32767" << 32767;
        QTest::newRow("smallest") << "-32768" << -32768;
        // Values outside the range of std::int16_t are refused rather than wrapped around.
        QTest::newRow("too large") << "32768" << 99999;
        QTest::newRow("too small") << "-32769" << 99999;
        QTest::newRow("empty") << "" << 99999;
        QTest::newRow("letters") << "four" << 99999;
        QTest::newRow("ordinal") << "4th" << 99999;
    }
    void integerConversion() {
        QFETCH(QString, text);
        QFETCH(int, expected);
        const std::optional<std::int16_t> value = toInt16(text);
        QCOMPARE(value.has_value() ? int(*value) : 99999, expected);
    }

    void integersFollowTheLocale() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // German uses the comma as its decimal separator, so "2,5" is 2.5 and rounds to even,
        // giving 2; "0,0" is zero, which reads as false.
        QCOMPARE(toInt16(QStringLiteral("2,5")), std::optional<std::int16_t>(2));
        QCOMPARE(toBool(QStringLiteral("0,0")), std::optional<bool>(false));
    }

    void storedValuesComeBack() {
        MemorySettings store;
        store.values = {{kHowMany, ""},     {kLetterCount, "abc"}, {kStartLetter, "xyz"},
                        {kCheck1, "1"},     {kOption1, "false"},   {kOption2, "TRUE"},
                        {kOption6, "0"},    {kOption5, "-1"},      {kCombo, "4"},
                        {kNthLetter, "4"},  {kLetterMustBe, "2"},  {kShowAgain, "1"},
                        {kEndLetter, " b "}};
        // An empty text is a value, not an absent key.
        QCOMPARE(readText(store, kHowMany), QString());
        QCOMPARE(readText(store, kLetterCount), QStringLiteral("abc"));
        QCOMPARE(readText(store, kStartLetter), QStringLiteral("xyz"));
        // Unlike toBool and toInt16, readText keeps the blanks around a value.
        QCOMPARE(readText(store, kEndLetter), QStringLiteral(" b "));
        QCOMPARE(readChecked(store), true);
        QCOMPARE(readOption(store, kOption1), false);
        QCOMPARE(readOption(store, kOption2), true);
        // As with toBool, the stored "-1" is nonzero, so the option reads as true.
        QCOMPARE(readOption(store, kOption5), true);
        QCOMPARE(readOption(store, kOption6), false);
        QCOMPARE(readIndex(store, kCombo, 5), 4);
        QCOMPARE(readIndex(store, kNthLetter, 6), 4);
        QCOMPARE(readIndex(store, kLetterMustBe, 28), 2);
        QCOMPARE(readSplashHidden(store), true);
        store.values[kShowAgain] = QStringLiteral("2.5");
        // "2.5" is nonzero, so the splash stays hidden; only a stored zero shows it again.
        QCOMPARE(readSplashHidden(store), true);
        store.values[kShowAgain] = QStringLiteral("0");
        QCOMPARE(readSplashHidden(store), false);
    }

    void indicesAcceptNoSelectionButNothingOutsideTheList() {
        MemorySettings store;
        store.values[kCombo] = QStringLiteral("-1");
        // An index of -1 stands for no selection and is kept, but no other negative value is.
        QCOMPARE(readIndex(store, kCombo, 5), -1);
        store.values[kCombo] = QStringLiteral("5");
        QCOMPARE(readIndex(store, kCombo, 5), 0);
        store.values[kCombo] = QStringLiteral("-2");
        QCOMPARE(readIndex(store, kCombo, 5), 0);
        store.values[kLetterMustBe] = QStringLiteral("27");
        QCOMPARE(readIndex(store, kLetterMustBe, 28), 27);
        store.values[kLetterMustBe] = QStringLiteral("28");
        // With 28 entries the last valid index is 27; 28 is already outside the list.
        QCOMPARE(readIndex(store, kLetterMustBe, 28), 0);
        store.values[kNthLetter] = QStringLiteral("70000");
        // 70000 does not fit in std::int16_t, so it fails to convert and the default comes back,
        // not an index out of range.
        QCOMPARE(readIndex(store, kNthLetter, 6), 0);
    }

    void garbageFallsBackToTheDefault() {
        MemorySettings store;
        store.values = {{kCheck1, "yes"},   {kOption1, "maybe"}, {kOption2, ""},
                        {kOption6, "none"}, {kCombo, "x"},       {kNthLetter, ""},
                        {kShowAgain, "no"}};
        QCOMPARE(readChecked(store), false);
        // Each bad text gives the key's own default, which for Option1 and Option6 is true.
        QCOMPARE(readOption(store, kOption1), true);
        QCOMPARE(readOption(store, kOption2), false);
        QCOMPARE(readOption(store, kOption6), true);
        QCOMPARE(readIndex(store, kCombo, 5), 0);
        QCOMPARE(readIndex(store, kNthLetter, 6), 0);
        QCOMPARE(readSplashHidden(store), false);
        // The check box has two states; anything else is as good as garbage.
        store.values[kCheck1] = QStringLiteral("2");
        // Unlike readOption, which takes any nonzero number as true, the check box reads both "2"
        // and "-1" as its default.
        QCOMPARE(readChecked(store), false);
        store.values[kCheck1] = QStringLiteral("-1");
        QCOMPARE(readChecked(store), false);
    }

    // The region's spelling from the locale as QLocale names it, unless "Spelling" names one.
    void spellingOfTheRegionUnlessTheKeyNamesOne_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("stored");  // null: the key is absent
        QTest::addColumn<QString>("spelling");
        QTest::newRow("en_GB") << "en_GB" << QString() << "british";
        QTest::newRow("en_IE") << "en_IE" << QString() << "british";
        QTest::newRow("en_CA") << "en_CA" << QString() << "canadian";
        QTest::newRow("en_AU") << "en_AU" << QString() << "australian";
        QTest::newRow("en_US") << "en_US" << QString() << "american";
        // The Canadian region leads to "canadian" only with English; French in Canada gets the
        // fallback.
        QTest::newRow("French in Canada") << "fr_CA" << QString() << "american";
        QTest::newRow("C") << "C" << QString() << "american";
        // The codeset and modifier that a system appends to the locale name do not hide its
        // region.
        QTest::newRow("as the system names it") << "en_GB.UTF-8@euro" << QString() << "british";
        // A three-letter region is not one of those known here, so the fallback applies.
        QTest::newRow("no region of ours") << "en_GBR" << QString() << "american";
        QTest::newRow("the key over the region") << "en_US"
                                                 << "british"
                                                 << "british";
        // The key wins over the locale, and a short name in any case is taken as well as a full
        // one.
        QTest::newRow("a short name, any case") << "en_GB"
                                                << "US"
                                                << "american";
        QTest::newRow("the -ize spelling") << "en_AU"
                                           << "gb-ize"
                                           << "british-ize";
        QTest::newRow("blanks around") << "C"
                                       << " canadian "
                                       << "canadian";
        // A name the key does not know, or an empty key, leaves the choice to the locale.
        QTest::newRow("no known name") << "en_CA"
                                       << "klingon"
                                       << "canadian";
        QTest::newRow("empty") << "en_AU"
                               << ""
                               << "australian";
    }
    void spellingOfTheRegionUnlessTheKeyNamesOne() {
        QFETCH(QString, locale);
        QFETCH(QString, stored);
        QFETCH(QString, spelling);
        MemorySettings store;
        // A null `stored` leaves the key absent, while an empty one stores an empty text; the
        // "empty" row needs this difference.
        if (!stored.isNull()) store.values[kSpelling] = stored;
        const std::string_view chosen = words::spelling::name(readSpelling(store, locale));
        // The name is a string_view, which need not end in NUL, so its size is passed along with
        // its data.
        QCOMPARE(QString::fromUtf8(chosen.data(), static_cast<qsizetype>(chosen.size())), spelling);
    }
};

QTEST_APPLESS_MAIN(TestSettingsKeys)
#include "tst_settings_keys.moc"
