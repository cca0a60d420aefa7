/*
 * Reads the Options group into word_filter::Inputs. The four option buttons pick the constraint
 * through word_filter::selected, and then only the one text or combo value that constraint uses is
 * copied.
 */
#include "app/FilterControls.h"

#include "app/MainWindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

word_filter::Inputs readFilterInputs(const MainWindow& w) {
    using word_filter::Constraint;
    word_filter::Inputs inputs;
    inputs.constraint = word_filter::selected(w.Option6->isChecked(), w.Option3->isChecked(),
                                              w.Option4->isChecked(), w.Option5->isChecked());
    switch (inputs.constraint) {
        case Constraint::FirstCharacter:
            inputs.firstCharacter = w.Text3->text();
            break;
        case Constraint::LastCharacter:
            inputs.lastCharacter = w.Text4->text();
            break;
        case Constraint::NthLetter:
            inputs.letterClass = w.Combo3->currentText();
            break;
        // With no constraint, or none selected, the three fields keep the values a default-built
        // Inputs gives them.
        case Constraint::None:
        case Constraint::Unselected:
            break;
    }
    return inputs;
}
