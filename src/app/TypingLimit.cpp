#include "app/TypingLimit.h"

#include <QLineEdit>
#include <QScopedValueRollback>

#include <algorithm>

TypingLimit::TypingLimit(QLineEdit* edit, int limit)
    : QValidator(edit), m_limit(limit), m_ceiling(limit) {
    // An accepted change can only keep or shorten an over-long text, so the ceiling follows it
    // down to the limit.
    connect(edit, &QLineEdit::textChanged, this, [this, edit](const QString& text) {
        m_ceiling = std::max<qsizetype>(m_limit, text.size());
        remember(edit);
    });
    // The box tells of a change only after checking it, so these hold what the box showed
    // before the change being checked.
    connect(edit, &QLineEdit::selectionChanged, this, [this, edit] { remember(edit); });
    connect(edit, &QLineEdit::cursorPositionChanged, this, [this, edit] { remember(edit); });
    remember(edit);
}

void TypingLimit::install(QLineEdit* edit, int limit) {
    edit->setValidator(new TypingLimit(edit, limit));
}

void TypingLimit::assign(QLineEdit* edit, const QString& text) {
    if (auto* limit = qobject_cast<TypingLimit*>(const_cast<QValidator*>(edit->validator()))) {
        limit->m_ceiling = std::max<qsizetype>(limit->m_limit, text.size());
        const QScopedValueRollback<bool> assigning(limit->m_assigning, true);
        edit->setText(text);
        return;
    }
    edit->setText(text);
}

void TypingLimit::remember(const QLineEdit* edit) {
    m_before = edit->text();
    const bool selected = edit->hasSelectedText();
    m_replacedFrom = selected ? edit->selectionStart() : edit->cursorPosition();
    m_replacedLength = selected ? edit->selectedText().size() : 0;
}

QValidator::State TypingLimit::validate(QString& input, int& pos) const {
    if (m_assigning) return Acceptable;
    // A change read as text put over the selection (or at the cursor) goes in as far as typing
    // it would: the first character may take the selection's place, each further one only while
    // the text stays within the limit. So a paste keeps its first character, not nothing.
    const qsizetype kept = m_before.size() - m_replacedLength;
    const qsizetype inserted = input.size() - kept;
    const QString head = m_before.left(m_replacedFrom);
    const QString tail = m_before.mid(m_replacedFrom + m_replacedLength);
    if (inserted <= 0 || !input.startsWith(head) || !input.endsWith(tail)) {
        return input.size() <= m_ceiling ? Acceptable : Invalid;
    }
    const qsizetype room = kept + 1 > m_ceiling ? 0 : std::max<qsizetype>(1, m_limit - kept);
    if (room == 0) return Invalid;
    if (inserted <= room) return Acceptable;
    input = head + input.mid(m_replacedFrom, room) + tail;
    pos = static_cast<int>(m_replacedFrom + room);
    return Acceptable;
}
