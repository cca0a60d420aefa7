/*
 * Builds the clipboard text of the ticked rows and replaces the clipboard contents with it only
 * after the walk has finished without being given up.
 */
#include "results/CopyListToClipboard.h"

#include "results/ClipboardText.h"
#include "results/ResultsModel.h"
#include "shell/Clipboard.h"

#include <QString>

#include <optional>

bool copyListToClipboard(const ResultsModel& list, Clipboard& clipboard,
                         const std::function<bool()>& yield) {
    if (list.count() <= 0) return true;
    const std::optional<QString> text = clipboard_text::build(list, yield);
    if (!text) return false;
    clipboard.clear();
    clipboard.setText(*text);
    return true;
}
