/*
 * Keeps settings in an in-memory map and logs each write as key=value in call order, so a test can
 * check both the stored values and the sequence of writes, repeats included.
 */
#pragma once

#include "app/SettingsStore.h"

#include <QMap>
#include <QStringList>

// An in-memory settings store that logs every write as "key=value".
class MemorySettings : public SettingsStore {
public:
    QString read(const QString& key, const QString& defaultValue) const override {
        return values.contains(key) ? values.value(key) : defaultValue;
    }
    void write(const QString& key, const QString& value) override {
        values.insert(key, value);
        writes.append(key + QLatin1Char('=') + value);
    }

    QMap<QString, QString> values;
    QStringList writes;
};
