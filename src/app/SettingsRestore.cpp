#include "app/SettingsRestore.h"

#include "app/ItemLists.h"
#include "app/MainWindow.h"
#include "app/SettingsKeys.h"
#include "app/TypingLimit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

#include <array>
#include <utility>

namespace {

void fillAndSelect(QComboBox* combo, const QStringList& items, const SettingsStore& store,
                   const QString& key) {
    {
        // Filling an empty list selects its first item by itself; that is no choice of the
        // user's and must not overwrite the stored index before it has been read.
        const QSignalBlocker quiet(combo);
        combo->addItems(items);
        combo->setCurrentIndex(-1);
    }
    combo->setCurrentIndex(settings_keys::readIndex(store, key, int(items.size())));
}

}  // namespace

void restoreInputs(MainWindow& w) {
    using namespace settings_keys;
    // Each key is read right before its control is set, never all up front: the write-backs of
    // the controls set before it may have changed it.
    const SettingsStore& store = w.services().settings;
    w.Text1->setText(readText(store, kHowMany));
    w.Text2->setText(readText(store, kLetterCount));
    w.Check1->setChecked(readChecked(store));
    const std::array<std::pair<QRadioButton*, const QString&>, 6> options = {
        {{w.Option1, kOption1},
         {w.Option2, kOption2},
         {w.Option3, kOption3},
         {w.Option4, kOption4},
         {w.Option5, kOption5},
         {w.Option6, kOption6}}};
    for (const auto& [option, key] : options) w.setOptionSelected(option, readOption(store, key));
    fillAndSelect(w.Combo1, item_lists::saveLayouts(), store, kCombo);
    fillAndSelect(w.Combo2, item_lists::letterPositions(), store, kNthLetter);
    fillAndSelect(w.Combo3, item_lists::letterClasses(), store, kLetterMustBe);
    // The one-character boxes take a longer remembered text whole; the filters read it as is.
    TypingLimit::assign(w.Text3, readText(store, kStartLetter));
    TypingLimit::assign(w.Text4, readText(store, kEndLetter));
}
