// Any list of any number of columns, any rows ticked, through the clipboard text, against a
// reference built line by line from the rules; then through the whole copy, with the list
// changed under the walk at any point the way a user can while it yields.
//
// Input: a control field, then one field per row whose cells are cut at byte 0xFE, all cut at
// byte 0xFF (see FuzzInput). Control byte 0: the number of columns (0-4); byte 1: which event
// happens during the copy's walk (none, a row removed, the list cleared, the window closing, a
// column added, a row appended); byte 2: at which yield; bytes 3 on: one tick bit per row.
#include "FakeClipboard.h"
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "generation/StepFailure.h"
#include "results/ClipboardText.h"
#include "results/CopyListToClipboard.h"
#include "results/ResultsModel.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

QString reference(const ResultsModel& list) {
    const int columns = list.columnCount();
    std::vector<qsizetype> widths(static_cast<std::size_t>(columns), 0);
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < list.count(); ++r) {
            widths[static_cast<std::size_t>(c)] =
                std::max(widths[static_cast<std::size_t>(c)], list.cell(r, c).size());
        }
    }
    QString text;
    for (int r = 0; r < list.count(); ++r) {
        if (!list.isChecked(r)) continue;
        QStringList cells;
        for (int c = 0; c < columns; ++c) {
            const QString cell = list.cell(r, c);
            const qsizetype pad = std::max<qsizetype>(0, widths[std::size_t(c)] - cell.size());
            cells.append(cell + QString(pad, u' '));
        }
        QString line = cells.join(u'\t');
        while (line.endsWith(u' ')) line.chop(1);
        text += line + QStringLiteral("\r\n");
    }
    return text;
}

bool anyCellHolds(const ResultsModel& list, const QString& characters) {
    for (int r = 0; r < list.count(); ++r) {
        for (int c = 0; c < list.columnCount(); ++c) {
            for (QChar ch : characters) {
                if (list.cell(r, c).contains(ch)) return true;
            }
        }
    }
    return false;
}

// Read back as lines: one per ticked row, none ending with a space, and the cells of each
// still told apart by TABs when no cell holds one itself.
void checkLines(const ResultsModel& list, const QString& text) {
    int ticked = 0;
    for (int r = 0; r < list.count(); ++r) ticked += list.isChecked(r) ? 1 : 0;
    FUZZ_CHECK(text.isEmpty() == (ticked == 0));
    if (text.isEmpty()) return;
    FUZZ_CHECK(text.endsWith(QStringLiteral("\r\n")));
    if (anyCellHolds(list, QStringLiteral("\r\n"))) return;
    QStringList lines = text.split(QStringLiteral("\r\n"));
    FUZZ_CHECK(lines.takeLast().isEmpty());
    FUZZ_CHECK(lines.size() == ticked);
    const bool tabsSeparate = !anyCellHolds(list, QStringLiteral("\t"));
    for (const QString& line : lines) {
        FUZZ_CHECK(!line.endsWith(u' '));
        if (tabsSeparate && list.columnCount() > 0)
            FUZZ_CHECK(line.count(u'\t') == list.columnCount() - 1);
    }
}

enum class Event { None, RemoveRow, Clear, Close, AddColumn, AppendRow };

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 8192) return 0;
    const FuzzInput input(data, size);
    const int columns = input.byte(0, 0) % 5;

    ResultsModel list;
    QStringList titles;
    for (int c = 0; c < columns; ++c) titles.append(QStringLiteral("Column %1").arg(c + 1));
    list.setColumns(titles);
    for (qsizetype i = 1; i < input.count(); ++i) {
        QStringList cells;
        for (const QByteArray& cell : input.bytes(i).split('\xfe'))
            cells.append(QString::fromUtf8(cell));
        list.appendRow(cells);
        const int row = list.count() - 1;
        const std::uint8_t bits = input.byte(0, 3 + row / 8);
        list.setChecked(row, (bits >> (row % 8)) & 1);
    }

    const QString text = clipboard_text::build(list);
    FUZZ_CHECK(text == reference(list));
    checkLines(list, text);

    // The whole copy, with nothing changed under it, puts exactly that text on the clipboard.
    {
        FakeClipboard clipboard;
        const bool done = copyListToClipboard(list, clipboard, [] { return true; });
        FUZZ_CHECK(done);
        if (list.count() == 0) {
            FUZZ_CHECK(clipboard.calls.isEmpty());
        } else {
            FUZZ_CHECK(clipboard.calls == QStringList({"clear", "setText"}));
            FUZZ_CHECK(clipboard.text == text);
        }
    }

    // The same with the list changed at one yield of the walk.
    const auto event = static_cast<Event>(input.byte(0, 1) % 6);
    const int when = input.byte(0, 2);
    int yields = 0;
    bool changed = false;
    FakeClipboard clipboard;
    const auto yield = [&] {
        if (yields++ != when || event == Event::None) return true;
        changed = true;
        switch (event) {
            case Event::RemoveRow:
                list.removeAt(when % std::max(1, list.count()));
                break;
            case Event::Clear:
                list.clear();
                break;
            case Event::Close:
                return false;
            case Event::AddColumn:
                titles.append(QStringLiteral("Added"));
                list.setColumns(titles);
                break;
            case Event::AppendRow:
                list.appendRow({QStringLiteral("late"), QStringLiteral("row")});
                break;
            case Event::None:
                break;
        }
        return true;
    };
    const int rowsBefore = list.count();
    bool done = false;
    bool failed = false;
    try {
        done = copyListToClipboard(list, clipboard, yield);
    } catch (const StepFailure& failure) {
        failed = true;
        FUZZ_CHECK(!failure.description().isEmpty());
    }
    if (failed || !done) {
        // A walk given up or cut short leaves the clipboard as it was.
        FUZZ_CHECK(clipboard.calls.isEmpty());
        FUZZ_CHECK(changed);
    } else if (rowsBefore == 0) {
        FUZZ_CHECK(clipboard.calls.isEmpty());
    } else {
        FUZZ_CHECK(clipboard.calls == QStringList({"clear", "setText"}));
        if (!changed) FUZZ_CHECK(clipboard.text == text);
    }
    return 0;
}
