#pragma once

#include "core/Spelling.h"

#include <QString>

#include <cstdint>
#include <optional>

class SettingsStore;

// Every key of the settings store, its default, and how its stored text converts back. The
// restore and the input handlers both go through here, so a key is spelled in one place.
namespace settings_keys {

// Texts, written and read verbatim.
inline const QString kHowMany = QStringLiteral("How Many");
inline const QString kLetterCount = QStringLiteral("Letter Count");
inline const QString kStartLetter = QStringLiteral("Start Letter");
inline const QString kEndLetter = QStringLiteral("End Letter");
// Integers: the check box state and the three list indices.
inline const QString kCheck1 = QStringLiteral("Check1");
inline const QString kCombo = QStringLiteral("Combo");
inline const QString kNthLetter = QStringLiteral("Nth Letter");
inline const QString kLetterMustBe = QStringLiteral("Letter Must Be");
// Booleans, one per option button.
inline const QString kOption1 = QStringLiteral("Option1");
inline const QString kOption2 = QStringLiteral("Option2");
inline const QString kOption3 = QStringLiteral("Option3");
inline const QString kOption4 = QStringLiteral("Option4");
inline const QString kOption5 = QStringLiteral("Option5");
inline const QString kOption6 = QStringLiteral("Option6");
// The splash screen's "Hide this at next startup", a number.
inline const QString kShowAgain = QStringLiteral("ShowAgain");
// The spelling a run draws from, by any name words::spelling::fromName takes ("british", "gb").
// Only the user writes it: the window has no control for it.
inline const QString kSpelling = QStringLiteral("Spelling");

// The text a read answers for an absent key, as the store would return it ("100", "1", ...).
// Aborts on a key that is not in the table: that is a misspelling in the caller.
QString defaultText(const QString& key);

// Stored forms.
QString fromBool(bool value);  // "True" or "False"
QString fromInt(int value);    // plain decimal, "-" for negatives

// Read conversions; nullopt when the text does not convert.
// A number under the user's locale, rounded half to even, that fits 16 bits.
std::optional<std::int16_t> toInt16(const QString& text);
// "True" or "False" in any letter case, or a number (0 is false, any other number true).
std::optional<bool> toBool(const QString& text);

// Readers: the stored value converted, or the key's default when the key is absent or its text
// does not convert to what the control can hold.
QString readText(const SettingsStore& store, const QString& key);
bool readOption(const SettingsStore& store, const QString& key);
// "Check1": ticked or clear; a value other than 0 or 1 falls back to clear.
bool readChecked(const SettingsStore& store);
// A list index from -1 (no selection) to count - 1.
int readIndex(const SettingsStore& store, const QString& key, int count);
// "ShowAgain": true when the user has hidden the splash screen (any number but 0).
bool readSplashHidden(const SettingsStore& store);
// The spelling a stored text names (blanks around it not counted), else the spelling of the region
// of `localeName` as QLocale names it ("en_GB"): a text that names none counts as absent, so a
// slip of the user's falls back to what the region gives rather than to one country's.
words::spelling::Spelling toSpelling(const QString& text, const QString& localeName);
// "Spelling", or the region's spelling where it names none.
words::spelling::Spelling readSpelling(const SettingsStore& store, const QString& localeName);
// Keeps the splash's check box: "1" hides the splash from the next start on, "0" shows it.
void writeSplashHidden(SettingsStore& store, bool hidden);

}  // namespace settings_keys
