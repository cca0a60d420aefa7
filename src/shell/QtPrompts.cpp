#include "shell/QtPrompts.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>

QString QtPrompts::displayText(const QString& text) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

namespace {

// Qt wraps a message wider than half the screen. Each line is to show whole, so the text gets
// the width of its longest line, as far as the screen has room for it.
void keepLinesWhole(QMessageBox& box) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label) return;
    box.ensurePolished();
    const QFontMetrics metrics(label->font());
    int widest = 0;
    for (const QString& line : label->text().split(QLatin1Char('\n'))) {
        widest = std::max(widest, metrics.horizontalAdvance(line) + 1);
    }
    // The icon, the margins and the window frame take the rest.
    constexpr int kBesideText = 120;
    const QScreen* screen = box.screen();
    const int room = screen ? screen->availableGeometry().width() - kBesideText : widest;
    label->setMinimumWidth(std::min(widest, room));
}

}  // namespace

void QtPrompts::message(const QString& text, MessageIcon icon, const QString& title) {
    // Before the window is first shown (the missing word file at start-up) it has no place of
    // its own yet; the box then stands in the middle of the screen.
    QWidget* parent = m_parent && m_parent->isVisible() ? m_parent.data() : nullptr;
    QMessageBox box(icon == MessageIcon::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon,
                    title, displayText(text), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    keepLinesWhole(box);
    box.exec();
}

QString QtPrompts::input(const QString& prompt, const QString& title) {
    bool ok = false;
    const QString answer =
        QInputDialog::getText(m_parent, title, prompt, QLineEdit::Normal, QString(), &ok);
    return ok ? answer : QString();
}

std::unique_ptr<QFileDialog> QtPrompts::saveDialog(QWidget* parent, const QString& title,
                                                   const QStringList& filters) {
    auto dialog = std::make_unique<QFileDialog>(parent, title);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilters(filters);
    // The dialog's own overwrite confirmation stays on: replacing a file silently loses data.
    dialog->setOption(QFileDialog::DontConfirmOverwrite, false);
    return dialog;
}

QString QtPrompts::saveFile(const QString& title, const QStringList& filters) {
    const std::unique_ptr<QFileDialog> dialog = saveDialog(m_parent, title, filters);
    if (dialog->exec() != QDialog::Accepted) return QString();
    return dialog->selectedFiles().value(0);
}
