// Any stored texts, present or absent, through the readers that turn the settings store back
// into control values, and through the restore of a real main window: every value lands in
// range, a text comes back verbatim, a value that does not convert gives the default.
//
// Input: a control field, then one field per key in the order of `keys` below, all cut at
// byte 0xFF (see FuzzInput). Control bytes 0-1: which keys are absent (bit i for key i);
// byte 2 bit 0: restore a main window from the store as well; bytes 3-4: a 16-bit number
// for the stored forms.
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "app/InputChecks.h"
#include "app/ItemLists.h"
#include "app/MainWindow.h"
#include "app/SettingsKeys.h"
#include "app/SettingsRestore.h"
#include "app/SettingsStore.h"
#include "generation/LocaleNumbers.h"
#include "generation/RandomSource.h"
#include "shell/Clipboard.h"
#include "shell/Prompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QRadioButton>
#include <QRegularExpression>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

using namespace settings_keys;

class MapStore : public SettingsStore {
public:
    QString read(const QString& key, const QString& defaultValue) const override {
        return values.contains(key) ? values.value(key) : defaultValue;
    }
    void write(const QString& key, const QString& value) override { values.insert(key, value); }
    QMap<QString, QString> values;
};

// A restore asks nothing; any question would be a finding.
class NoPrompts : public Prompts {
public:
    void message(const QString&, MessageIcon, const QString&) override { FUZZ_CHECK(false); }
    QString input(const QString&, const QString&) override {
        FUZZ_CHECK(false);
        return {};
    }
    QString saveFile(const QString&, const QStringList&) override {
        FUZZ_CHECK(false);
        return {};
    }
};

class NoClipboard : public Clipboard {
public:
    void clear() override { FUZZ_CHECK(false); }
    void setText(const QString&) override { FUZZ_CHECK(false); }
};

const std::array<QString, 15> keys = {kHowMany,   kLetterCount,  kStartLetter, kEndLetter,
                                      kCheck1,    kOption1,      kOption2,     kOption3,
                                      kOption4,   kOption5,      kOption6,     kCombo,
                                      kNthLetter, kLetterMustBe, kShowAgain};

// A plain decimal integer of a few digits, the stored form the program itself writes.
std::optional<int> plainInteger(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^-?[0-9]{1,6}$"));
    if (!pattern.match(text).hasMatch()) return std::nullopt;
    return text.toInt();
}

std::optional<bool> referenceBool(const QString& text) {
    const QString word = text.trimmed().toLower();
    if (word == QStringLiteral("true")) return true;
    if (word == QStringLiteral("false")) return false;
    if (const auto n = plainInteger(text)) return *n != 0;
    return std::nullopt;
}

void checkReaders(const MapStore& store) {
    for (const QString& key : keys) {
        const bool present = store.values.contains(key);
        FUZZ_CHECK(readText(store, key) == (present ? store.values[key] : defaultText(key)));
        const QString text = readText(store, key);

        const auto number = conversions::toNumber(text);
        FUZZ_CHECK(toInt16(text) == (number ? conversions::toInt16(*number) : std::nullopt));
        const std::optional<bool> flag = toBool(text);
        if (const auto expected = referenceBool(text)) FUZZ_CHECK(flag == expected);
        if (flag && !referenceBool(text)) FUZZ_CHECK(conversions::isNumeric(text));
    }
    for (const QString& key : {kOption1, kOption2, kOption3, kOption4, kOption5, kOption6}) {
        const bool selected = readOption(store, key);
        const auto stored = toBool(readText(store, key));
        FUZZ_CHECK(selected == stored.value_or(*toBool(defaultText(key))));
    }
    const auto check = plainInteger(readText(store, kCheck1));
    if (check == 0 || check == 1) FUZZ_CHECK(readChecked(store) == (*check == 1));
    if (!toInt16(readText(store, kCheck1))) FUZZ_CHECK(!readChecked(store));

    for (int count : {0, 1, 5, 6, 28, 40000}) {
        for (const QString& key : {kCombo, kNthLetter, kLetterMustBe}) {
            const int index = readIndex(store, key, count);
            FUZZ_CHECK(index == 0 || (index >= -1 && index < count));
            // Indices are 16-bit numbers; a larger one is out of range for any list.
            const auto stored = plainInteger(readText(store, key));
            const bool inRange = stored && *stored >= -1 && *stored < count && *stored <= 32767;
            if (inRange) FUZZ_CHECK(index == *stored);
            if (stored && !inRange) FUZZ_CHECK(index == 0);
        }
    }
    const auto hidden = conversions::toNumber(readText(store, kShowAgain));
    FUZZ_CHECK(readSplashHidden(store) == (hidden && *hidden != 0));

    // The two number fields refuse exactly what their checks say.
    for (const QString& key : {kHowMany, kLetterCount}) {
        const QString text = readText(store, key);
        const bool numeric = conversions::isNumeric(text);
        FUZZ_CHECK(input_checks::refuseCount(text) ==
                   (numeric ? std::nullopt : std::optional(input_checks::kNotNumeric)));
        const auto refusal = input_checks::refuseLength(text);
        if (!numeric) {
            FUZZ_CHECK(refusal == input_checks::kNotNumeric);
        } else {
            FUZZ_CHECK(refusal.has_value() == (conversions::leadingNumber(text) < 1));
        }
    }
}

QApplication& application() {
    static int argc = 1;
    static char name[] = "fuzz_settings";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

int selectedIn(const std::initializer_list<QRadioButton*>& group) {
    int selected = 0;
    for (const QRadioButton* option : group) selected += option->isChecked() ? 1 : 0;
    return selected;
}

void checkRestore(MapStore store) {
    application();
    const MapStore before = store;
    NoPrompts prompts;
    NoClipboard clipboard;
    MainWindow w(Services{prompts, store, RandomSource::program(), clipboard});
    restoreInputs(w);

    // Texts come back verbatim and are written back unchanged.
    const std::array<std::pair<QLineEdit*, QString>, 4> texts = {{{w.Text1, kHowMany},
                                                                  {w.Text2, kLetterCount},
                                                                  {w.Text3, kStartLetter},
                                                                  {w.Text4, kEndLetter}}};
    for (const auto& [edit, key] : texts) {
        FUZZ_CHECK(edit->text() == readText(before, key));
        FUZZ_CHECK(store.values.value(key) == edit->text());
    }
    FUZZ_CHECK(w.Check1->isChecked() == readChecked(before));
    FUZZ_CHECK(w.Combo1->count() == item_lists::saveLayouts().size());
    FUZZ_CHECK(w.Combo2->count() == item_lists::letterPositions().size());
    FUZZ_CHECK(w.Combo3->count() == item_lists::letterClasses().size());
    for (QComboBox* combo : {w.Combo1, w.Combo2, w.Combo3})
        FUZZ_CHECK(combo->currentIndex() >= -1 && combo->currentIndex() < combo->count());
    FUZZ_CHECK(w.Combo1->currentIndex() == readIndex(before, kCombo, w.Combo1->count()));
    FUZZ_CHECK(w.Combo2->currentIndex() == readIndex(before, kNthLetter, w.Combo2->count()));
    FUZZ_CHECK(w.Combo3->currentIndex() == readIndex(before, kLetterMustBe, w.Combo3->count()));
    // Each group ends with at most one option selected, and the store says the same.
    FUZZ_CHECK(selectedIn({w.Option1, w.Option2}) <= 1);
    FUZZ_CHECK(selectedIn({w.Option3, w.Option4, w.Option5, w.Option6}) <= 1);
    const std::array<std::pair<QRadioButton*, QString>, 6> options = {{{w.Option1, kOption1},
                                                                       {w.Option2, kOption2},
                                                                       {w.Option3, kOption3},
                                                                       {w.Option4, kOption4},
                                                                       {w.Option5, kOption5},
                                                                       {w.Option6, kOption6}}};
    for (const auto& [option, key] : options) {
        if (option->isChecked()) FUZZ_CHECK(store.values.value(key) == fromBool(true));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 8192) return 0;
    const FuzzInput input(data, size);
    const unsigned absent = input.byte(0, 0) | (unsigned(input.byte(0, 1)) << 8);
    MapStore store;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (!(absent & (1u << i))) store.values.insert(keys[i], input.text(qsizetype(i) + 1));
    }
    checkReaders(store);

    // The stored forms read back as what was written.
    const auto number = static_cast<std::int16_t>(input.byte(0, 3) | (input.byte(0, 4) << 8));
    FUZZ_CHECK(toInt16(fromInt(number)) == number);
    FUZZ_CHECK(toBool(fromBool(number & 1)) == bool(number & 1));

    if (input.byte(0, 2) & 1) checkRestore(store);
    return 0;
}
