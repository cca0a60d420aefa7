#include "app/QSettingsStore.h"

#include <QDir>
#include <QFile>

namespace {
const QString kGroup = QStringLiteral("Tambrel");
}

// A store on an explicit location has no fallbacks: the values belong to the user alone, and no
// system-wide file or key answers for an absent one.
QSettingsStore::QSettingsStore() : QSettingsStore(settings_location::user()) {}

QSettingsStore::QSettingsStore(const QString& iniPath)
    : QSettingsStore(SettingsLocation{iniPath, QSettings::IniFormat}) {}

QSettingsStore::QSettingsStore(const SettingsLocation& location)
    : m_settings(location.path, location.format) {}

QString QSettingsStore::read(const QString& key, const QString& defaultValue) const {
    // Another running copy may have written since: read what is on disk now.
    m_settings.sync();
    const QVariant value = m_settings.value(kGroup + QLatin1Char('/') + key);
    return value.isValid() ? value.toString() : defaultValue;
}

void QSettingsStore::write(const QString& key, const QString& value) {
    keepDamagedFile();
    m_settings.setValue(kGroup + QLatin1Char('/') + key, value);
    // Written through at once, so a crash or a kill loses nothing already typed.
    m_settings.sync();
}

void QSettingsStore::keepDamagedFile() {
    if (m_damageChecked) return;
    m_damageChecked = true;
    // Saving drops every line Qt could not parse. Parsing the whole file now brings damage
    // anywhere in it to light before the first save, and a copy keeps the file as it was.
    m_settings.allKeys();
    if (m_settings.status() != QSettings::FormatError) return;
    const QString file = fileName();
    for (int n = 0; n < 100 && m_damagedCopy.isEmpty(); ++n) {
        const QString copy = file + QStringLiteral(".bad") + (n ? QString::number(n) : QString());
        // QFile::copy never replaces a file: an older copy stays too.
        if (QFile::copy(file, copy))
            m_damagedCopy = copy;
        else if (!QFile::exists(copy))
            break;
    }
}

QString QSettingsStore::takeFault() {
    // QSettings keeps the status of its first fault for good; the flag tells it only once.
    const QSettings::Status status = m_settings.status();
    if (m_faultTold || status == QSettings::NoError) return {};
    m_faultTold = true;
    const QString file = QDir::toNativeSeparators(fileName());
    QFile probe(fileName());
    QStringList text;
    if (probe.exists() && !probe.open(QIODevice::ReadOnly)) {
        text << QStringLiteral(
                    "The remembered inputs in %1 cannot be read; they start from "
                    "their defaults.")
                    .arg(file);
    } else if (status == QSettings::FormatError) {
        text << QStringLiteral(
                    "Some of the remembered inputs in %1 could not be read; they "
                    "start from their defaults.")
                    .arg(file);
        if (!m_damagedCopy.isEmpty()) {
            text << QStringLiteral("The file as it was is kept as %1.")
                        .arg(QDir::toNativeSeparators(m_damagedCopy));
        }
    }
    // A file that could not be read is not saved either.
    if (status == QSettings::AccessError || !m_settings.isWritable()) {
        text << QStringLiteral(
                    "Changes to the inputs cannot be saved in %1 and will not be "
                    "remembered.")
                    .arg(file);
    }
    return text.join(QLatin1Char(' '));
}
