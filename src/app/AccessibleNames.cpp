#include "app/AccessibleNames.h"

#include "app/MainWindow.h"
#include "results/ResultsView.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

namespace accessible_names {

namespace {

void name(QWidget* control, const QString& name, const QString& description = {}) {
    control->setAccessibleName(name);
    if (!description.isEmpty()) control->setAccessibleDescription(description);
}

// On Linux Qt gives a combo box its current item as its name and leaves the purpose to a label
// the box is the buddy of. The window shows no such label, so this one stays hidden.
void nameCombo(QComboBox* combo, const QString& name, const QString& description = {}) {
    accessible_names::name(combo, name, description);
    auto* label = new QLabel(name, combo->parentWidget());
    label->setBuddy(combo);
    label->hide();
}

}  // namespace

void apply(MainWindow& w) {
    // A text box would otherwise be announced by its frame's title, and Text3 and Text4 alike
    // as "Options"; a combo box only by its current item.
    name(w.Text1, QStringLiteral("How many words"),
         QStringLiteral("How many words would you like to generate?"));
    name(w.Text2, QStringLiteral("Character length"),
         QStringLiteral("Generate word with this character length"));
    name(w.Text3, QStringLiteral("Start character"),
         QStringLiteral("All generated words must start with the character"));
    name(w.Text4, QStringLiteral("End character"),
         QStringLiteral("All generated words must end with the character"));
    // The two boxes of "The ... letter must be a ..." read as that sentence.
    nameCombo(w.Combo2, QStringLiteral("Which letter"));
    nameCombo(w.Combo3, QStringLiteral("Letter must be"));
    nameCombo(w.Combo1, QStringLiteral("Save layout"),
              QStringLiteral("The layout of the words in a saved text file"));
    name(w.ListView1, QStringLiteral("Generated words"),
         QStringLiteral("Tick a word to copy it or send it to a spreadsheet"));
    name(w.ProgressBar1, QStringLiteral("Progress"));
}

}  // namespace accessible_names
