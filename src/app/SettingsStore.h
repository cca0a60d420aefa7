#pragma once

#include <QString>

// The per-user store of remembered inputs: text values by key, written through at once.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The stored text, or `defaultValue` when the key is absent (an empty text is a value).
    virtual QString read(const QString& key, const QString& defaultValue) const = 0;
    // Replaces the key's value; it has reached permanent storage when this returns, unless
    // takeFault() says otherwise.
    virtual void write(const QString& key, const QString& value) = 0;

    // What went wrong reading or keeping the values, in words for the user, the first time it is
    // asked after a fault; "" otherwise, so a fault is told once however many writes fail.
    virtual QString takeFault() { return {}; }
};
