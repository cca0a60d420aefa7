#include "app/TypingLimit.h"

#include <QLineEdit>
#include <QScopedValueRollback>

#include <algorithm>

namespace {

// The limit counts characters as the user sees them: a letter beyond the first plane is two
// UTF-16 units, and cutting between them would leave half a character that matches nothing.
qsizetype characters(QStringView text) {
    return text.size() - std::count_if(text.begin(), text.end(),
                                       [](QChar unit) { return unit.isLowSurrogate(); });
}

// The units that the first `count` characters of `text` take.
qsizetype unitsOf(QStringView text, qsizetype count) {
    qsizetype units = 0;
    for (; count > 0 && units < text.size(); --count)
        units += text[units].isHighSurrogate() && units + 1 < text.size() &&
                         text[units + 1].isLowSurrogate()
                     ? 2
                     : 1;
    return units;
}

}  // namespace

TypingLimit::TypingLimit(QLineEdit* edit, int limit)
    : QValidator(edit), m_limit(limit), m_ceiling(limit) {
    // An accepted change can only keep or shorten an over-long text, so the ceiling follows it
    // down to the limit.
    connect(edit, &QLineEdit::textChanged, this, [this, edit](const QString& text) {
        m_ceiling = std::max<qsizetype>(m_limit, characters(text));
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
        limit->m_ceiling = std::max<qsizetype>(limit->m_limit, characters(text));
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
    const QString head = m_before.left(m_replacedFrom);
    const QString tail = m_before.mid(m_replacedFrom + m_replacedLength);
    const qsizetype kept = characters(head) + characters(tail);
    const qsizetype inserted = characters(input) - kept;
    if (inserted <= 0 || !input.startsWith(head) || !input.endsWith(tail)) {
        return characters(input) <= m_ceiling ? Acceptable : Invalid;
    }
    const qsizetype room = kept + 1 > m_ceiling ? 0 : std::max<qsizetype>(1, m_limit - kept);
    if (room == 0) return Invalid;
    if (inserted <= room) return Acceptable;
    const qsizetype units = unitsOf(QStringView(input).mid(m_replacedFrom), room);
    input = head + input.mid(m_replacedFrom, units) + tail;
    pos = static_cast<int>(m_replacedFrom + units);
    return Acceptable;
}
