#pragma once

#include "shell/Splash.h"

class MainWindow;
class SettingsStore;

// The start-up sequence of the main window, run once before it is first shown. Returns false
// when the program must end instead (the word database is missing).
bool formLoad(MainWindow& window);

// The splash's "hide it for good" choice, kept in the settings under its key.
Splash::Choice splashChoice(SettingsStore& settings);
