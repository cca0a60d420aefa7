#pragma once

#include <QSettings>
#include <QString>

// Where the remembered inputs live: the platform's own per-user store (an INI file in the
// user's configuration folder on Linux, the registry under HKEY_CURRENT_USER on Windows), or
// the place TAMBREL_SETTINGS names in the same form, so that a test or a second copy of the
// program can keep inputs of its own. The values are in the group "Tambrel" below it.
struct SettingsLocation {
    QString path;
    QSettings::Format format = QSettings::IniFormat;
};

namespace settings_location {

// One definition per platform, chosen by the build.
SettingsLocation user();

}  // namespace settings_location
