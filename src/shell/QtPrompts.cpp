#include "shell/QtPrompts.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

QString QtPrompts::displayText(const QString& text) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

void QtPrompts::message(const QString& text, MessageIcon icon, const QString& title) {
    QMessageBox box(icon == MessageIcon::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon,
                    title, displayText(text), QMessageBox::Ok, m_parent);
    box.setTextFormat(Qt::PlainText);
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
