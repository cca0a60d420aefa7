#pragma once

#include "shell/Prompts.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QFileDialog;

// The real prompts: Qt's message box, input dialog and save dialog.
class QtPrompts : public Prompts {
public:
    explicit QtPrompts(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }

    void message(const QString& text, MessageIcon icon, const QString& title) override;
    QString input(const QString& prompt, const QString& title) override;
    QString saveFile(const QString& title, const QStringList& filters) override;

    // Qt's boxes only break lines at LF; the program's texts use CR LF and lone CR.
    static QString displayText(const QString& text);

    // The save dialog as saveFile shows it; apart so its set-up can be checked unshown.
    static std::unique_ptr<QFileDialog> saveDialog(QWidget* parent, const QString& title,
                                                   const QStringList& filters);

private:
    QPointer<QWidget> m_parent;
};
