#include "app/FieldLeaveChecks.h"

#include "app/InputChecks.h"
#include "app/MainWindow.h"
#include "shell/Prompts.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMetaObject>
#include <QScopedValueRollback>

namespace {

bool isUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return true;
        default:
            return false;
    }
}

}  // namespace

FieldLeaveChecks::FieldLeaveChecks(MainWindow& window) : QObject(&window), m_window(window) {
    m_window.Text1->installEventFilter(this);
    m_window.Text2->installEventFilter(this);
}

FieldLeaveChecks::~FieldLeaveChecks() {
    holdInput(false);
}

std::optional<QString> FieldLeaveChecks::refusal(const QLineEdit* field) const {
    return field == m_window.Text1 ? input_checks::refuseCount(field->text())
                                   : input_checks::refuseLength(field->text());
}

bool FieldLeaveChecks::eventFilter(QObject* watched, QEvent* event) {
    if (m_holding && isUserInput(event->type())) {
        const auto* widget = qobject_cast<const QWidget*>(watched);
        if (widget && widget->window() == &m_window) return true;
    }
    if (event->type() != QEvent::FocusOut || m_refusing) return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
    // A field that is being destroyed reports its focus loss from ~QWidget, when it is a
    // QLineEdit no longer; it has nothing left to check.
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (!field) return false;
    // The click or key that took the focus away may come with its release in the same batch of
    // events, ahead of the check; until the refusal has been shown, nothing reaches the window.
    if (refusal(field)) holdInput(true);
    // Queued on this object, so a check still waiting when the window goes is dropped with it.
    QMetaObject::invokeMethod(
        this, [this, field] { check(field); }, Qt::QueuedConnection);
    return false;
}

void FieldLeaveChecks::holdInput(bool hold) {
    if (hold == m_holding) return;
    m_holding = hold;
    if (hold) {
        qApp->installEventFilter(this);
    } else {
        qApp->removeEventFilter(this);
    }
}

void FieldLeaveChecks::check(QLineEdit* field) {
    if (m_refusing || m_window.isUnloading()) {
        holdInput(false);
        return;
    }
    const std::optional<QString> refused = refusal(field);
    if (refused) {
        const QScopedValueRollback<bool> refusing(m_refusing, true);
        m_window.services().prompts.message(*refused, MessageIcon::Exclamation,
                                            QStringLiteral("Tambrel"));
        // Closing the window while the message was up ends the program; keeping the user in
        // the field then would only hold the end up.
        if (!m_window.isUnloading()) field->setFocus(Qt::OtherFocusReason);
    }
    holdInput(false);
}
