#pragma once

#include "shell/Prompts.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>

// Prompts that answer from a script and remember every message shown, so no real modal box
// ever opens in a test.
class ScriptedPrompts : public Prompts {
public:
    struct Message {
        QString text;
        MessageIcon icon;
        QString title;
    };

    void message(const QString& text, MessageIcon icon, const QString& title) override;
    QString input(const QString& prompt, const QString& title) override;
    QString saveFile(const QString& title, const QStringList& filters) override;

    // Answers given in order; an exhausted script answers as Cancel would ("").
    std::deque<QString> inputAnswers;
    std::deque<QString> saveAnswers;

    QList<Message> messages;
    QStringList inputPrompts;  // "prompt|title" of every input box asked
    QStringList saveDialogs;   // "title|filter;;filter" of every save dialog shown
    QStringList asked;         // "message", "input" or "saveFile" for every call, in order

    // Runs while a message box would be open, e.g. to act on the window meanwhile.
    std::function<void(const Message&)> onMessage;

    QStringList messageTexts() const;

private:
    int m_unscripted = 0;
    void countUnscripted();
};
