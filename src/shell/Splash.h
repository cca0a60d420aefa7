#pragma once

class SettingsStore;

// Shows the splash picture for its pause and hides it again; returns at once when the user
// has hidden it for good or no picture is there.
void splashShow(SettingsStore& settings);
