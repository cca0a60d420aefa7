#pragma once

class MainWindow;

// Wires the five command buttons (and the list's keys) to their handlers.
namespace commands {
void connect(MainWindow& window);
}
