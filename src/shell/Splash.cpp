#include "shell/Splash.h"

void splashShow(SettingsStore&) {}
