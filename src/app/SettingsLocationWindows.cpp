#include "app/SettingsLocation.h"

namespace settings_location {

SettingsLocation user() {
    // A registry key, e.g. HKEY_CURRENT_USER\Software\Quorvane Tests\one-suite.
    const QString named = qEnvironmentVariable("TAMBREL_SETTINGS");
    if (!named.isEmpty()) return {named, QSettings::NativeFormat};
    // The values then sit in HKEY_CURRENT_USER\Software\Quorvane\Tambrel, one string each.
    return {QStringLiteral("HKEY_CURRENT_USER\\Software\\Quorvane"), QSettings::NativeFormat};
}

}  // namespace settings_location
