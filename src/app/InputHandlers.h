#pragma once

class MainWindow;

// The handlers behind the input controls: every change is written to the settings store at
// once (also a change the program makes, so the start-up restore writes back what it read),
// and the two number fields are checked when the user leaves them.
namespace input_handlers {

void connect(MainWindow& window);

}  // namespace input_handlers
