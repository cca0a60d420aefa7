#include "app/QSettingsStore.h"

namespace {
const QString kGroup = QStringLiteral("Tambrel");
}

QSettingsStore::QSettingsStore()
    : m_settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quorvane"),
                 QStringLiteral("Quorvane")) {}

QSettingsStore::QSettingsStore(const QString& iniPath)
    : m_settings(iniPath, QSettings::IniFormat) {}

QString QSettingsStore::read(const QString& key, const QString& defaultValue) const {
    // Another running copy may have written since: read what is on disk now.
    m_settings.sync();
    const QVariant value = m_settings.value(kGroup + QLatin1Char('/') + key);
    return value.isValid() ? value.toString() : defaultValue;
}

void QSettingsStore::write(const QString& key, const QString& value) {
    m_settings.setValue(kGroup + QLatin1Char('/') + key, value);
    // Written through at once, so a crash or a kill loses nothing already typed.
    m_settings.sync();
}
