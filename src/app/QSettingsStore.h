#pragma once

#include "app/SettingsStore.h"

#include <QSettings>

// The store in the user's configuration location: an INI file of the organisation
// "Quorvane", group "Tambrel".
class QSettingsStore : public SettingsStore {
public:
    QSettingsStore();
    // A store in an explicit file, for tests and tools.
    explicit QSettingsStore(const QString& iniPath);

    QString read(const QString& key, const QString& defaultValue) const override;
    void write(const QString& key, const QString& value) override;

    QString fileName() const { return m_settings.fileName(); }

private:
    mutable QSettings m_settings;
};
