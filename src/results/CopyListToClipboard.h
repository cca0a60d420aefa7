#pragma once

#include <functional>

class Clipboard;
class ResultsModel;

// Puts the ticked rows of a list of any number of columns on the clipboard (see
// clipboard_text for the text). An empty list leaves the clipboard alone; a list without a
// ticked row empties it.
//
// `yield` runs before every cell and every row the walk reads, so the window stays live and
// rows may vanish meanwhile; it returns false when the walk should be given up (the window is
// closing), and the clipboard is then left alone. Rows that vanish under the walk end it with
// one StepFailure, before the clipboard is touched. Returns whether the walk ran to its end.
bool copyListToClipboard(const ResultsModel& list, Clipboard& clipboard,
                         const std::function<bool()>& yield);
