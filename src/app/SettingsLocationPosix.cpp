#include "app/SettingsLocation.h"

namespace settings_location {

SettingsLocation user() {
    const QString named = qEnvironmentVariable("TAMBREL_SETTINGS");
    if (!named.isEmpty()) return {named, QSettings::IniFormat};
    // Qt's own place for the user's INI file of the organisation, which follows
    // XDG_CONFIG_HOME: ~/.config/Quorvane/Quorvane.ini.
    const QSettings standard(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quorvane"),
                             QStringLiteral("Quorvane"));
    return {standard.fileName(), QSettings::IniFormat};
}

}  // namespace settings_location
