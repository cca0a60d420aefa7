#include "app/FieldLeaveChecks.h"

#include "app/InputChecks.h"
#include "app/MainWindow.h"
#include "shell/Prompts.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QMetaObject>
#include <QScopedValueRollback>

FieldLeaveChecks::FieldLeaveChecks(MainWindow& window) : QObject(&window), m_window(window) {
    m_window.Text1->installEventFilter(this);
    m_window.Text2->installEventFilter(this);
}

bool FieldLeaveChecks::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::FocusOut || m_refusing) return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
    // A field that is being destroyed reports its focus loss from ~QWidget, when it is a
    // QLineEdit no longer; it has nothing left to check.
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (!field) return false;
    // Queued on this object, so a check still waiting when the window goes is dropped with it.
    QMetaObject::invokeMethod(
        this, [this, field] { check(field); }, Qt::QueuedConnection);
    return false;
}

void FieldLeaveChecks::check(QLineEdit* field) {
    if (m_refusing || m_window.isUnloading()) return;
    const std::optional<QString> refusal = field == m_window.Text1
                                               ? input_checks::refuseCount(field->text())
                                               : input_checks::refuseLength(field->text());
    if (!refusal) return;
    const QScopedValueRollback<bool> refusing(m_refusing, true);
    m_window.services().prompts.message(*refusal, MessageIcon::Exclamation,
                                        QStringLiteral("Tambrel"));
    // Closing the window while the message was up ends the program; keeping the user in the
    // field then would only hold the end up.
    if (!m_window.isUnloading()) field->setFocus(Qt::OtherFocusReason);
}
