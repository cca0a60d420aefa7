#pragma once

#include <QValidator>

class QLineEdit;

// A length limit for what the user types, unlike QLineEdit::setMaxLength, which also cuts what
// the program puts in. A remembered text longer than the limit (a start letter of several
// characters edited into the settings file) must come back whole; the user can then only
// shorten it until it fits. What the user pastes goes in as far as it fits.
class TypingLimit : public QValidator {
    Q_OBJECT

public:
    // Limits `edit` to `limit` characters of typing.
    static void install(QLineEdit* edit, int limit);

    // Puts `text` into `edit` whatever its length. A longer text given to setText() directly
    // would be refused once and then let the next keystroke grow it.
    static void assign(QLineEdit* edit, const QString& text);

    State validate(QString& input, int& pos) const override;

private:
    TypingLimit(QLineEdit* edit, int limit);
    void remember(const QLineEdit* edit);

    int m_limit;
    qsizetype m_ceiling;  // the most characters allowed now: the limit, or a longer text assigned
    // The box before the change being checked: its text and what a paste would replace.
    QString m_before;
    qsizetype m_replacedFrom = 0;
    qsizetype m_replacedLength = 0;
    bool m_assigning = false;  // the program puts a text in: it goes in whole
};
