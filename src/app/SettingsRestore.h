#pragma once

class MainWindow;

// Puts every remembered input back into its control, in the start-up order, and fills the
// combo boxes' fixed lists on the way.
void restoreInputs(MainWindow& window);
