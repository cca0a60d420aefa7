/*
 * Stands in for the program's prompts in tests. Each call is logged in order to asked and to its
 * own record list, then answered from the front of its script. Once the script runs out, the
 * answer is an empty string and the call counts toward a limit of 200 unscripted answers, which
 * ends the test.
 */
#include "ScriptedPrompts.h"

#include <QtGlobal>

void ScriptedPrompts::countUnscripted() {
    // A handler that asks again on Cancel would otherwise loop for ever in a broken test.
    if (++m_unscripted > 200) qFatal("ScriptedPrompts: more than 200 unscripted answers");
}

void ScriptedPrompts::message(const QString& text, MessageIcon icon, const QString& title) {
    asked.append(QStringLiteral("message"));
    messages.append({text, icon, title});
    if (onMessage) onMessage(messages.last());
    // A handler that shows a message on every pass of a loop never drains a script, so the message
    // count has its own cap.
    if (messages.size() > 10000) qFatal("ScriptedPrompts: more than 10000 messages");
}

QString ScriptedPrompts::input(const QString& prompt, const QString& title) {
    asked.append(QStringLiteral("input"));
    inputPrompts.append(prompt + QLatin1Char('|') + title);
    if (inputAnswers.empty()) {
        countUnscripted();
        return QString();
    }
    QString answer = inputAnswers.front();
    inputAnswers.pop_front();
    return answer;
}

QString ScriptedPrompts::saveFile(const QString& title, const QStringList& filters) {
    asked.append(QStringLiteral("saveFile"));
    saveDialogs.append(title + QLatin1Char('|') + filters.join(QStringLiteral(";;")));
    if (saveAnswers.empty()) {
        countUnscripted();
        return QString();
    }
    QString answer = saveAnswers.front();
    saveAnswers.pop_front();
    return answer;
}

QStringList ScriptedPrompts::messageTexts() const {
    QStringList texts;
    for (const Message& m : messages) texts.append(m.text);
    return texts;
}
