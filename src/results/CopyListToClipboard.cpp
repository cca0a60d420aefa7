#include "results/CopyListToClipboard.h"

#include "results/ClipboardText.h"
#include "results/ResultsModel.h"
#include "shell/Clipboard.h"
#include "shell/StepFailure.h"

#include <QString>

#include <algorithm>
#include <vector>

namespace {

// The walk read the row count when it started; a row removed since then is out of reach.
void checkRowExists(const ResultsModel& list, int row) {
    if (row >= list.count()) throw StepFailure(QStringLiteral("Index out of bounds"));
}

}  // namespace

bool copyListToClipboard(const ResultsModel& list, Clipboard& clipboard,
                         const std::function<bool()>& yield) {
    if (list.count() <= 0) return true;

    std::vector<int> widths;
    const int columns = list.columnCount();
    for (int c = 0; c < columns; ++c) {
        int widest = 0;
        const int rows = list.count();
        for (int r = 0; r < rows; ++r) {
            if (!yield()) return false;
            checkRowExists(list, r);
            widest = std::max(widest, static_cast<int>(list.cell(r, c).size()));
        }
        widths.push_back(widest);
    }

    QString text;
    const int rows = list.count();
    for (int r = 0; r < rows; ++r) {
        if (!yield()) return false;
        checkRowExists(list, r);
        if (!list.isChecked(r)) continue;
        const qsizetype lineStart = text.size();
        const int cells = list.columnCount();
        for (int c = 0; c < cells; ++c) {
            if (!yield()) return false;
            checkRowExists(list, r);
            // A column added since the widths were taken has no width yet: no padding.
            const int width =
                c < static_cast<int>(widths.size()) ? widths[static_cast<std::size_t>(c)] : 0;
            clipboard_text::appendCell(text, list.cell(r, c), width);
        }
        clipboard_text::endLine(text, lineStart);
    }

    clipboard.clear();
    clipboard.setText(text);
    return true;
}
