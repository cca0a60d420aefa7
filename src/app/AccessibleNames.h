#pragma once

class MainWindow;

// What a screen reader says for each control that has no caption of its own: the window's own
// words for what the control is for. Buttons, options and the check box speak their captions.
namespace accessible_names {

void apply(MainWindow& window);

}  // namespace accessible_names
