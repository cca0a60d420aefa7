/*
 * Holds every key's default text and turns stored text back into control values. Each reader asks
 * the store for a key with that key's default as the fallback, then converts the text. When the
 * conversion fails or the value is out of range, the reader converts the default instead, so the
 * result is always a value the control can hold. Numeric text goes through conversions::toNumber
 * and conversions::toInt16, and an unknown key aborts the program in defaultText.
 */
#include "app/SettingsKeys.h"

#include "app/SettingsStore.h"
#include "generation/LocaleNumbers.h"

#include <QtGlobal>

#include <array>

namespace settings_keys {

namespace {

struct Key {
    // A reference to the key string declared in the header, not a copy of it.
    const QString& name;
    const char* defaultText;
};

// A function-local static, built at its first call.
const std::array<Key, 16>& table() {
    static const std::array<Key, 16> keys = {{{kHowMany, "100"},
                                              {kLetterCount, "4"},
                                              {kStartLetter, "a"},
                                              {kEndLetter, "a"},
                                              {kCheck1, "0"},
                                              {kOption1, "1"},
                                              {kOption2, "0"},
                                              {kOption3, "0"},
                                              {kOption4, "0"},
                                              {kOption5, "0"},
                                              {kOption6, "1"},
                                              {kCombo, "0"},
                                              {kNthLetter, "0"},
                                              {kLetterMustBe, "0"},
                                              {kShowAgain, "0"},
                                              {kSpelling, ""}}};
    return keys;
}

// The defaults themselves always convert; reading one back cannot fail.
template <typename T>
T fallback(const std::optional<T>& value) {
    Q_ASSERT(value.has_value());
    // If Q_ASSERT is compiled out and a default ever failed to convert, this would yield T{} (0 or
    // false).
    return value.value_or(T{});
}

QString stored(const SettingsStore& store, const QString& key) {
    return store.read(key, defaultText(key));
}

}  // namespace

// A linear, case-sensitive search over the table; qFatal does not return.
QString defaultText(const QString& key) {
    for (const Key& k : table()) {
        if (k.name == key) return QString::fromLatin1(k.defaultText);
    }
    qFatal("settings_keys: unknown key \"%s\"", qPrintable(key));
}

QString fromBool(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

QString fromInt(int value) {
    return QString::number(value);
}

std::optional<std::int16_t> toInt16(const QString& text) {
    const std::optional<double> number = conversions::toNumber(text);
    if (!number) return std::nullopt;
    return conversions::toInt16(*number);
}

std::optional<bool> toBool(const QString& text) {
    const QString word = text.trimmed();
    if (word.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
    if (word.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
    // Any number counts here: "2" or "-1" gives true, and "0" gives false.
    const std::optional<double> number = conversions::toNumber(text);
    if (!number) return std::nullopt;
    return *number != 0;
}

QString readText(const SettingsStore& store, const QString& key) {
    return stored(store, key);
}

bool readOption(const SettingsStore& store, const QString& key) {
    if (const std::optional<bool> value = toBool(stored(store, key))) return *value;
    return fallback(toBool(defaultText(key)));
}

bool readChecked(const SettingsStore& store) {
    // The box has two states; a third ("2", greyed) is refused like any other stray number.
    const std::optional<std::int16_t> value = toInt16(stored(store, kCheck1));
    // A stored "2" converts but is refused, so the default "0" applies and the box reads as clear.
    if (value && (*value == 0 || *value == 1)) return *value == 1;
    return fallback(toInt16(defaultText(kCheck1))) == 1;
}

int readIndex(const SettingsStore& store, const QString& key, int count) {
    const std::optional<std::int16_t> value = toInt16(stored(store, key));
    // With count 6, a stored "6" or "-2" falls back to the default "0"; -1 is kept as no
    // selection.
    if (value && *value >= -1 && *value < count) return *value;
    return fallback(toInt16(defaultText(key)));
}

bool readSplashHidden(const SettingsStore& store) {
    const std::optional<double> value = conversions::toNumber(stored(store, kShowAgain));
    // The number is not rounded, so "0.5" also counts as hidden.
    if (value) return *value != 0;
    return fallback(conversions::toNumber(defaultText(kShowAgain))) != 0;
}

words::spelling::Spelling toSpelling(const QString& text, const QString& localeName) {
    if (const auto named = words::spelling::fromName(text.trimmed().toStdString())) return *named;
    return words::spelling::ofLocale(localeName.toStdString());
}

words::spelling::Spelling readSpelling(const SettingsStore& store, const QString& localeName) {
    return toSpelling(stored(store, kSpelling), localeName);
}

void writeSplashHidden(SettingsStore& store, bool hidden) {
    // The value is written as a number, which readSplashHidden reads back through toNumber.
    store.write(kShowAgain, hidden ? QStringLiteral("1") : QStringLiteral("0"));
}

}  // namespace settings_keys
