#include "app/TypingLimit.h"

#include <QLineEdit>

#include <algorithm>

TypingLimit::TypingLimit(QLineEdit* edit, int limit)
    : QValidator(edit), m_limit(limit), m_ceiling(limit) {
    // An accepted change can only keep or shorten an over-long text, so the ceiling follows it
    // down to the limit.
    connect(edit, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_ceiling = std::max<qsizetype>(m_limit, text.size()); });
}

void TypingLimit::install(QLineEdit* edit, int limit) {
    edit->setValidator(new TypingLimit(edit, limit));
}

void TypingLimit::assign(QLineEdit* edit, const QString& text) {
    if (auto* limit = qobject_cast<TypingLimit*>(const_cast<QValidator*>(edit->validator()))) {
        limit->m_ceiling = std::max<qsizetype>(limit->m_limit, text.size());
    }
    edit->setText(text);
}

QValidator::State TypingLimit::validate(QString& input, int&) const {
    return input.size() <= m_ceiling ? Acceptable : Invalid;
}
