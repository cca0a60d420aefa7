#pragma once

#include "shell/Clipboard.h"

#include <QStringList>

// A clipboard that only remembers: its text and every call made to it, in order.
class FakeClipboard : public Clipboard {
public:
    void clear() override {
        text.clear();
        calls.append(QStringLiteral("clear"));
    }
    void setText(const QString& newText) override {
        text = newText;
        calls.append(QStringLiteral("setText"));
    }

    QString text;
    QStringList calls;
};
