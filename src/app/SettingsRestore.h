#pragma once

class MainWindow;

// Puts every remembered input back into its control, in the start-up order, and fills the
// combo boxes' fixed lists on the way. Each assignment is an ordinary change: the input
// handlers write the value just restored back to the store, and a key read later sees what an
// earlier write-back left (an option group written whole can clear a later option's key).
void restoreInputs(MainWindow& window);
