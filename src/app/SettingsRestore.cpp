#include "app/SettingsRestore.h"

#include "app/ItemLists.h"
#include "app/MainWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

void restoreInputs(MainWindow& w) {
    w.Text1->setText(QStringLiteral("100"));
    w.Text2->setText(QStringLiteral("4"));
    w.Check1->setChecked(false);
    w.setOptionSelected(w.Option1, true);
    w.setOptionSelected(w.Option6, true);
    w.Combo1->addItems(item_lists::saveLayouts());
    w.Combo1->setCurrentIndex(0);
    w.Combo2->addItems(item_lists::letterPositions());
    w.Combo2->setCurrentIndex(0);
    w.Combo3->addItems(item_lists::letterClasses());
    w.Combo3->setCurrentIndex(0);
    w.Text3->setText(QStringLiteral("a"));
    w.Text4->setText(QStringLiteral("a"));
}
