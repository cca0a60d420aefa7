#pragma once

class MainWindow;

// The start-up sequence of the main window, run once before it is first shown. Returns false
// when the program must end instead (the word database is missing).
bool formLoad(MainWindow& window);
