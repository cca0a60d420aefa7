#include "FakeClipboard.h"
#include "generation/StepFailure.h"
#include "results/ClipboardText.h"
#include "results/CopyListToClipboard.h"
#include "results/ResultsModel.h"

#include <QTest>

namespace {

// A list of the given columns, filled row by row with each row's tick.
struct List {
    ResultsModel model;
    explicit List(const QStringList& columns) { model.setColumns(columns); }
    List& row(const QStringList& cells, bool ticked) {
        model.appendRow(cells);
        model.setChecked(model.count() - 1, ticked);
        return *this;
    }
};

const auto never = [] { return true; };

}  // namespace

class TestClipboardText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void oneColumn() {
        List list({"Generated Words"});
        list.row({"apple"}, true).row({"Bear"}, false).row({"cat"}, true);
        QCOMPARE(clipboard_text::build(list.model), QString("apple\r\ncat\r\n"));

        // The longest word is unticked: shorter ticked words are padded and then trimmed.
        List single({"Generated Words"});
        single.row({"a"}, true).row({"elephant"}, false);
        QCOMPARE(clipboard_text::build(single.model), QString("a\r\n"));

        List none({"Generated Words"});
        none.row({"apple"}, false);
        QCOMPARE(clipboard_text::build(none.model), QString());
    }

    void severalColumns() {
        List list({"A", "B", "C"});
        list.row({"apple", "1", "red"}, true)
            .row({"fig", "12345", "green-ish"}, false)  // unticked, but widens every column
            .row({"kiwi", "22", "x"}, true);
        QCOMPARE(clipboard_text::build(list.model), QString("apple\t1    \tred\r\n"
                                                            "kiwi \t22   \tx\r\n"));
        QCOMPARE(clipboard_text::columnWidths(list.model), (std::vector<int>{5, 5, 9}));
    }

    void emptyLastCellKeepsItsTab() {
        List list({"A", "B"});
        list.row({"apple", ""}, true).row({"b", "wide"}, true).row({"c"}, true);
        // Padding of the last cell goes, the TAB before it stays; a row without the cell
        // reads it as empty.
        QCOMPARE(clipboard_text::build(list.model),
                 QString("apple\t\r\nb    \twide\r\nc    \t\r\n"));

        // Spaces inside a cell stay unless they end the line; tabs are never trimmed.
        List spaces({"A", "B"});
        spaces.row({"a b ", "c  "}, true).row({"", ""}, true);
        QCOMPARE(clipboard_text::build(spaces.model), QString("a b \tc\r\n    \t\r\n"));
    }

    void copyToTheClipboard() {
        // An empty list leaves the clipboard alone.
        List empty({"Generated Words"});
        FakeClipboard clipboard;
        clipboard.text = "earlier";
        QVERIFY(copyListToClipboard(empty.model, clipboard, never));
        QVERIFY(clipboard.calls.isEmpty());
        QCOMPARE(clipboard.text, QString("earlier"));

        // Rows but no tick: the clipboard is emptied.
        List unticked({"Generated Words"});
        unticked.row({"apple"}, false);
        QVERIFY(copyListToClipboard(unticked.model, clipboard, never));
        QCOMPARE(clipboard.calls, QStringList({"clear", "setText"}));
        QCOMPARE(clipboard.text, QString());

        List list({"A", "B"});
        list.row({"apple", "1"}, true).row({"fig", "12345"}, false);
        clipboard.calls.clear();
        QVERIFY(copyListToClipboard(list.model, clipboard, never));
        QCOMPARE(clipboard.calls, QStringList({"clear", "setText"}));
        QCOMPARE(clipboard.text, clipboard_text::build(list.model));
        QCOMPARE(clipboard.text, QString("apple\t1\r\n"));
    }

    void walkYieldsBeforeEveryCellAndRow() {
        List list({"A", "B"});
        list.row({"a", "1"}, true).row({"b", "2"}, false).row({"c", "3"}, true);
        FakeClipboard clipboard;
        int yields = 0;
        QVERIFY(copyListToClipboard(list.model, clipboard, [&] {
            ++yields;
            return true;
        }));
        // Widths: 2 columns x 3 rows; text: 3 rows, and 2 cells for each of the 2 ticked rows.
        QCOMPARE(yields, 6 + 3 + 4);
    }

    void rowsRemovedDuringTheWalk() {
        for (int removeAtYield : {1, 4, 8}) {
            List list({"Generated Words"});
            list.row({"apple"}, true).row({"Bear"}, true).row({"cat"}, true);
            FakeClipboard clipboard;
            clipboard.text = "earlier";
            int yields = 0;
            bool failed = false;
            try {
                copyListToClipboard(list.model, clipboard, [&] {
                    if (++yields == removeAtYield) list.model.removeAt(0);
                    return true;
                });
            } catch (const StepFailure& failure) {
                failed = true;
                QCOMPARE(failure.description(), QString("Index out of bounds"));
            }
            // One failure, at the list's new end; the clipboard is never half-set.
            QVERIFY2(failed, qPrintable(QString::number(removeAtYield)));
            QVERIFY(clipboard.calls.isEmpty());
            QCOMPARE(clipboard.text, QString("earlier"));
        }
    }

    void givenUpWalkLeavesTheClipboardAlone() {
        List list({"Generated Words"});
        list.row({"apple"}, true).row({"Bear"}, true);
        FakeClipboard clipboard;
        int yields = 0;
        QVERIFY(!copyListToClipboard(list.model, clipboard, [&] { return ++yields < 3; }));
        QVERIFY(clipboard.calls.isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestClipboardText)
#include "tst_clipboard_text.moc"
