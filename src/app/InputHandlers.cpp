#include "app/InputHandlers.h"

#include "app/FieldLeaveChecks.h"
#include "app/MainWindow.h"
#include "app/SettingsKeys.h"
#include "app/SettingsStore.h"
#include "shell/Prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QRadioButton>

namespace input_handlers {

namespace {

using Group = QList<std::pair<QRadioButton*, QString>>;

// Every input write goes through here. A store that cannot keep the inputs says so once, and
// the inputs go on working meanwhile.
void store(MainWindow& w, const QString& key, const QString& value) {
    SettingsStore& settings = w.services().settings;
    settings.write(key, value);
    const QString fault = settings.takeFault();
    if (!fault.isEmpty()) {
        w.services().prompts.message(fault, MessageIcon::Exclamation, QStringLiteral("Tambrel"));
    }
}

// A group is written whole, in its order, from the buttons' current states, so the store always
// holds exactly one "True" per group after a selection.
void writeGroup(MainWindow& w, const Group& group) {
    for (const auto& [button, key] : group) {
        store(w, key, settings_keys::fromBool(button->isChecked()));
    }
}

void connectGroup(MainWindow& w, const Group& group) {
    for (const auto& member : group) {
        // toggled(true) is a selection by click, by arrow key or by the program alike; the
        // button that loses the selection reports toggled(false) first and writes nothing.
        QObject::connect(member.first, &QRadioButton::toggled, &w, [&w, group](bool selected) {
            if (selected) writeGroup(w, group);
        });
    }
}

void connectText(MainWindow& w, QLineEdit* text, const QString& key) {
    QObject::connect(text, &QLineEdit::textChanged, &w,
                     [&w, key](const QString& value) { store(w, key, value); });
}

void connectCombo(MainWindow& w, QComboBox* combo, const QString& key) {
    QObject::connect(combo, &QComboBox::currentIndexChanged, &w,
                     [&w, key](int index) { store(w, key, settings_keys::fromInt(index)); });
}

}  // namespace

void connect(MainWindow& w) {
    using namespace settings_keys;
    connectText(w, w.Text1, kHowMany);
    connectText(w, w.Text2, kLetterCount);
    connectText(w, w.Text3, kStartLetter);
    connectText(w, w.Text4, kEndLetter);
    QObject::connect(w.Check1, &QCheckBox::toggled, &w,
                     [&w](bool ticked) { store(w, kCheck1, fromInt(ticked ? 1 : 0)); });
    connectGroup(w, {{w.Option1, kOption1}, {w.Option2, kOption2}});
    connectGroup(w, {{w.Option3, kOption3},
                     {w.Option4, kOption4},
                     {w.Option5, kOption5},
                     {w.Option6, kOption6}});
    connectCombo(w, w.Combo1, kCombo);
    connectCombo(w, w.Combo2, kNthLetter);
    connectCombo(w, w.Combo3, kLetterMustBe);
    new FieldLeaveChecks(w);
}

}  // namespace input_handlers
