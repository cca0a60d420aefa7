/*
 * Forwards clearing and setting text to the application's system clipboard.
 */
#include "shell/SystemClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

void SystemClipboard::clear() {
    QGuiApplication::clipboard()->clear();
}

void SystemClipboard::setText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}
