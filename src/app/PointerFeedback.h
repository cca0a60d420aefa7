#pragma once

class MainWindow;

// The main window's pointer feedback: the hand while the mouse moves over a push button, the
// arrow while it moves over the window's surface, a frame or the results list, and no change
// while a long command shows the hourglass. Other controls leave the pointer as it is.
namespace pointer_feedback {

// Watches the mouse over those controls for as long as the window lives.
void install(MainWindow& window);

}  // namespace pointer_feedback
