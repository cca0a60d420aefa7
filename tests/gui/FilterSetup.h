#pragma once

#include "TestWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

// Puts the "Options" group of a test window into a given state.
namespace filter_setup {

inline void noOptions(MainWindow& w) {
    w.setOptionSelected(w.Option6, true);
}

inline void startsWith(MainWindow& w, const QString& character) {
    w.setOptionSelected(w.Option3, true);
    w.Text3->setText(character);
}

inline void endsWith(MainWindow& w, const QString& character) {
    w.setOptionSelected(w.Option4, true);
    w.Text4->setText(character);
}

// `which` is an item of the letter-position list, `what` one of the letter-class list.
inline void nthLetter(MainWindow& w, const QString& which, const QString& what) {
    w.setOptionSelected(w.Option5, true);
    w.Combo2->setCurrentText(which);
    w.Combo3->setCurrentText(what);
}

inline void anyLength(MainWindow& w) {
    w.setOptionSelected(w.Option1, true);
}

inline void ofLength(MainWindow& w, int length) {
    w.setOptionSelected(w.Option2, true);
    w.Text2->setText(QString::number(length));
}

inline void count(MainWindow& w, int words) {
    w.Text1->setText(QString::number(words));
}

}  // namespace filter_setup
