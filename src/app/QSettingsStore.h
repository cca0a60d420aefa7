#pragma once

#include "app/SettingsLocation.h"
#include "app/SettingsStore.h"

#include <QSettings>

// The store at the platform's per-user location (settings_location::user()), group "Tambrel".
class QSettingsStore : public SettingsStore {
public:
    QSettingsStore();
    // A store in an explicit file, for tests and tools.
    explicit QSettingsStore(const QString& iniPath);
    explicit QSettingsStore(const SettingsLocation& location);

    QString read(const QString& key, const QString& defaultValue) const override;
    void write(const QString& key, const QString& value) override;
    // A damaged, unreadable or unwritable file. The inputs keep working either way: values that
    // cannot be saved stay in memory for the rest of the session.
    QString takeFault() override;

    QString fileName() const { return m_settings.fileName(); }

    // Where the file was copied before a damaged one was first rewritten; "" when it was not.
    QString damagedCopy() const { return m_damagedCopy; }

private:
    void keepDamagedFile();

    mutable QSettings m_settings;
    bool m_damageChecked = false;
    QString m_damagedCopy;
    bool m_faultTold = false;
};
