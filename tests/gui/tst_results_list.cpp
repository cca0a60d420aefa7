#include "TestFiles.h"
#include "TestWindow.h"
#include "TestWordDb.h"
#include "results/ResultsModel.h"
#include "results/ResultsView.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolTip>

namespace {

// Where a user clicks to tick a row: the middle of its check box.
QPoint checkBoxOf(ResultsView* view, int row) {
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.rect = view->visualRect(view->model()->index(row, 0));
    option.features |= QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = view->model()->index(row, 0).data().toString();
    return view->style()
        ->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view)
        .center();
}

// The row's tooltip, and what a screen reader reads for it.
QStringList meaningOf(ResultsView* view, int row) {
    QAccessibleInterface* cell =
        QAccessible::queryAccessibleInterface(view)->tableInterface()->cellAt(row, 0);
    const bool thatRow =
        cell && cell->text(QAccessible::Name) == view->model()->index(row, 0).data();
    return {view->model()->index(row, 0).data(Qt::ToolTipRole).toString(),
            thatRow ? cell->text(QAccessible::Description) : QStringLiteral("<another cell>")};
}

// What a user hovering the row sees.
QString hover(ResultsView* view, int row) {
    const QPoint at = view->visualRect(view->model()->index(row, 0)).center();
    QHelpEvent hover(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(view->viewport(), &hover);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

QList<bool> ticks(const ResultsModel* model) {
    QList<bool> result;
    for (int r = 0; r < model->count(); ++r) result.append(model->isChecked(r));
    return result;
}

}  // namespace

class TestResultsList : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void oneColumnWithTickBoxes() {
        TestWindow t;
        t.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(t.window.get()));
        ResultsView* view = t.window->ListView1;
        QCOMPARE(t.window->results->columns(), QStringList{"Generated Words"});
        QCOMPARE(view->header()->sectionSize(0), 467);
        QVERIFY(view->uniformRowHeights());

        listWords(*t.window->results, {"apple", "Bear", "cat"});
        QCOMPARE(ticks(t.window->results), (QList<bool>{false, false, false}));
        QCOMPARE(view->model()->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));

        // A click on a row's check box ticks that row alone; a second click unticks it.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, checkBoxOf(view, 1));
        QCOMPARE(ticks(t.window->results), (QList<bool>{false, true, false}));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, checkBoxOf(view, 2));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, checkBoxOf(view, 1));
        QCOMPARE(ticks(t.window->results), (QList<bool>{false, false, true}));
        QCOMPARE(t.rows(), (QStringList{"apple", "Bear", "cat"}));
        QVERIFY(t.prompts.messages.isEmpty());
    }

    void deleteKey() {
        TestWindow t;
        ResultsView* view = t.window->ListView1;
        ResultsModel* model = t.window->results;

        // An empty list, then rows without a current one: nothing happens.
        QTest::keyClick(view, Qt::Key_Delete);
        listWords(*model, {"apple", "Bear", "cat", "dog", "emu", "fox"});
        QVERIFY(!view->currentIndex().isValid());
        QTest::keyClick(view, Qt::Key_Delete);
        QCOMPARE(model->count(), 6);

        view->setCurrentIndex(model->index(1, 0));
        QTest::keyClick(view, Qt::Key_Delete);
        QCOMPARE(t.rows(), (QStringList{"apple", "cat", "dog", "emu", "fox"}));

        // Modifiers are not looked at.
        for (Qt::KeyboardModifier modifier :
             {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
            view->selectionModel()->setCurrentIndex(
                model->index(0, 0),
                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            const QString doomed = model->text(0);
            QTest::keyClick(view, Qt::Key_Delete, modifier);
            QVERIFY2(!t.rows().contains(doomed), qPrintable(doomed));
        }
        QCOMPARE(t.rows(), (QStringList{"emu", "fox"}));

        // Other keys leave the rows alone.
        view->setCurrentIndex(model->index(0, 0));
        for (Qt::Key key : {Qt::Key_Backspace, Qt::Key_A, Qt::Key_Return, Qt::Key_Insert}) {
            QTest::keyClick(view, key);
        }
        QCOMPARE(t.rows(), (QStringList{"emu", "fox"}));
        QVERIFY(t.prompts.messages.isEmpty());
    }

    void deleteRemovesOnlyTheCurrentRow() {
        TestWindow t;
        ResultsView* view = t.window->ListView1;
        ResultsModel* model = t.window->results;
        // Rows appended, removed and cleared as they are announced to the view, which reads
        // only what it was told is there.
        QAbstractItemModelTester contract(model,
                                          QAbstractItemModelTester::FailureReportingMode::QtTest);
        listWords(*model, {"apple", "Bear", "cat"});
        model->setChecked(2, true);
        view->setCurrentIndex(model->index(1, 0));
        view->selectAll();
        QTest::keyClick(view, Qt::Key_Delete);
        QCOMPARE(t.rows(), (QStringList{"apple", "cat"}));
        QCOMPARE(ticks(model), (QList<bool>{false, true}));

        // The only row goes, and then there is nothing left to delete.
        model->clear();
        listWords(*model, {"one"});
        view->setCurrentIndex(model->index(0, 0));
        QTest::keyClick(view, Qt::Key_Delete);
        QCOMPARE(model->count(), 0);
        QTest::keyClick(view, Qt::Key_Delete);
        QCOMPARE(model->count(), 0);
        QVERIFY(t.prompts.messages.isEmpty());
    }

    void deleteTakesOnlyAHighlightedRow() {
        TestWindow t;
        t.window->show();
        t.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(t.window.get()));
        ResultsView* view = t.window->ListView1;
        ResultsModel* model = t.window->results;
        listWords(*model, {"a", "b", "c", "d", "e", "f"});
        const auto clickRow = [&](int row, Qt::KeyboardModifiers modifiers = {}) {
            QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers,
                              view->visualRect(model->index(row, 0)).center());
        };
        const auto highlighted = [&] {
            QStringList texts;
            for (const QModelIndex& index : view->selectionModel()->selectedRows())
                texts.append(index.data().toString());
            return texts;
        };

        // The focus outline alone, on a row whose highlight a Ctrl+click took away.
        clickRow(2);
        clickRow(2, Qt::ControlModifier);
        QCOMPARE(view->currentIndex().row(), 2);
        QTest::keyClick(view, Qt::Key_Delete);
        QCOMPARE(model->count(), 6);

        // The focus moved off the highlighted row: the highlighted row goes.
        clickRow(1);
        QTest::keyClick(view, Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(view->currentIndex().row(), 2);
        QTest::keyClick(view, Qt::Key_Delete);
        QCOMPARE(t.rows(), (QStringList{"a", "c", "d", "e", "f"}));
        // The row in its place shows highlighted; each press takes the one the user sees.
        QCOMPARE(highlighted(), QStringList{"c"});
        QTest::keyClick(view, Qt::Key_Delete, Qt::ShiftModifier);
        QCOMPARE(highlighted(), QStringList{"d"});
        QTest::keyClick(view, Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(t.rows(), (QStringList{"a", "e", "f"}));

        // The last row: the new last row takes the highlight.
        clickRow(2);
        QTest::keyClick(view, Qt::Key_Delete);
        QCOMPARE(t.rows(), (QStringList{"a", "e"}));
        QCOMPARE(highlighted(), QStringList{"e"});

        // Two highlighted ranges and the focus on neither: the first range's row goes.
        listWords(*model, {"b", "c", "d"});
        clickRow(1);
        clickRow(3, Qt::ControlModifier);
        QTest::keyClick(view, Qt::Key_Down, Qt::ControlModifier);
        QTest::keyClick(view, Qt::Key_Delete);
        QCOMPARE(t.rows(), (QStringList{"a", "b", "c", "d"}));

        // A click below the rows clears the highlight; Delete then does nothing.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          QPoint(20, view->viewport()->height() - 5));
        QVERIFY(highlighted().isEmpty());
        QTest::keyClick(view, Qt::Key_Delete);
        QCOMPARE(t.rows(), (QStringList{"a", "b", "c", "d"}));
        QVERIFY(t.prompts.messages.isEmpty());
    }

    void spaceTicksTheSelectedRows() {
        TestWindow t;
        t.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(t.window.get()));
        ResultsView* view = t.window->ListView1;
        ResultsModel* model = t.window->results;
        listWords(*model, {"a", "b", "c", "d"});

        // Click one row, Ctrl+click another: both selected, Space ticks both.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(model->index(0, 0)).center());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          view->visualRect(model->index(2, 0)).center());
        QCOMPARE(view->selectionModel()->selectedRows().size(), 2);
        QTest::keyClick(view, Qt::Key_Space);
        QCOMPARE(ticks(model), (QList<bool>{true, false, true, false}));

        // Ctrl+A selects every row; Space flips each tick.
        QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(view->selectionModel()->selectedRows().size(), 4);
        QTest::keyClick(view, Qt::Key_Space);
        QCOMPARE(ticks(model), (QList<bool>{false, true, false, true}));

        // Nothing selected: the current row's tick flips.
        view->clearSelection();
        view->setCurrentIndex(model->index(3, 0));
        view->clearSelection();
        QTest::keyClick(view, Qt::Key_Space);
        QCOMPARE(ticks(model), (QList<bool>{false, true, false, false}));
    }

    void spaceOnAFullList() {
        TestWindow t;
        ResultsModel* model = t.window->results;
        QStringList words;
        for (int i = 0; i < 99999; ++i) words.append(QString::number(i));
        listWords(*model, words);
        QTest::keyClick(t.window->ListView1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(t.window->ListView1, Qt::Key_Space);
        int ticked = 0;
        for (int r = 0; r < model->count(); ++r) ticked += model->isChecked(r);
        QCOMPARE(ticked, 99999);
    }

    void clearResults() {
        TestWindow t;
        ResultsModel* model = t.window->results;
        t.click(t.window->PushButton4);  // on an empty list: nothing, no message
        QCOMPARE(model->count(), 0);
        listWords(*model, {"apple", "Bear"});
        model->setChecked(0, true);
        t.click(t.window->PushButton4);
        QCOMPARE(model->count(), 0);
        QVERIFY(t.window->PushButton4->isEnabled());
        QVERIFY(t.prompts.messages.isEmpty());
    }

    void hoveringARowShowsWhatTheWordMeans_data() {
        QTest::addColumn<bool>("known");
        QTest::addColumn<QString>("sql");      // run on a database with table `words` only
        QTest::addColumn<bool>("sounds");      // whether the database knows how "alders" sounds
        QTest::addColumn<QString>("heading");  // the first line, %1 the word as the row shows it
        QTest::addColumn<QString>("kind");     // what the noun is a kind of
        QTest::newRow("information") << true << "" << false << ""
                                     << "";
        QTest::newRow("no information table") << false << "" << false << ""
                                              << "";
        QTest::newRow("a damaged table")
            << false << "CREATE TABLE word_info (word TEXT); INSERT INTO word_info VALUES ('tea')"
            << false << ""
            << "";
        // A noun's topics beside the noun, a verb's beside the verb.
        QTest::newRow("sound and topics")
            << true << "" << true << "%1  /ˈɔl.dɚz/ \u00b7 2 syllables"
            << "";
        // The kind beside the noun alone.
        QTest::newRow("sound, topics and kind")
            << true << "" << true << "%1  /ˈɔl.dɚz/ \u00b7 2 syllables"
            << "tree";
        QTest::newRow("a damaged sound table")
            << true
            << "CREATE TABLE word_sound (word TEXT, source, pronunciations, topics); "
               "INSERT INTO word_sound VALUES ('alders', 1, x'00', 'many')"
            << false << ""
            << "";
        const QString variant =
            "CREATE TABLE word_spellings (word TEXT PRIMARY KEY, spellings INTEGER, american "
            "TEXT) WITHOUT ROWID; INSERT INTO word_spellings VALUES ('alders', 30, 'aldors')";
        QTest::newRow("spelt otherwise in America")
            << true << variant << false << "%1 (American: aldors)"
            << "";
        QTest::newRow("spelt otherwise, with its sound")
            << true << variant << true << "%1 (American: aldors)  /ˈɔl.dɚz/ \u00b7 2 syllables"
            << "";
    }
    void hoveringARowShowsWhatTheWordMeans() {
        QFETCH(bool, known);
        QFETCH(QString, sql);
        QFETCH(bool, sounds);
        QFETCH(QString, heading);
        QFETCH(QString, kind);
        TestWindow t({"alders", "tea"}, false);
        if (known)
            addWordInfo(t.databasePath(), {{"alders", 5, "noun,verb",
                                            "plural of alder: north temperate trees\nto fell"}});
        if (!sql.isEmpty()) execOnWordDb(t.databasePath(), sql);
        // noun.plant and verb.contact.
        if (sounds)
            addWordSounds(t.databasePath(),
                          {{"alders", "ao1 l . d er0 z", (quint64{1} << 20) | (quint64{1} << 35)}});
        // Its main sense right below "tree", which is below "plant".
        if (!kind.isEmpty())
            addWordKinds(t.databasePath(), {{"plant", {}}, {kind, {1}}}, {{"alders", {2}}});
        const QByteArray before = contents(t.databasePath());
        t.start();
        t.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(t.window.get()));
        listWords(*t.window->results, {"alders", "Alders", "tea"});
        QCoreApplication::processEvents();  // the view lays out its new rows
        const QString noun = !sounds          ? "noun"
                             : kind.isEmpty() ? "noun (plant)"
                                              : "noun (plant; a kind of " + kind + ")";
        const QString meaning = noun + ": plural of alder: north temperate trees\nverb" +
                                (sounds ? " (contact)" : "") + ": to fell";
        for (int row : {0, 1}) {
            const QStringList shown = meaningOf(t.window->ListView1, row);
            const QString first = heading.arg(t.window->results->text(row));
            QCOMPARE(shown[1], !known              ? QString()
                               : heading.isEmpty() ? meaning
                                                   : first + "\n" + meaning);
            // What stands out: the heading whole, the American form with it, and each part of
            // speech without its definition.
            if (!heading.isEmpty())
                QVERIFY2(shown[0].contains("<b>" + first.toHtmlEscaped() + "</b>"),
                         qPrintable(shown[0]));
            if (known)
                QVERIFY2(shown[0].contains("<b>" + noun + "</b>: plural of alder"),
                         qPrintable(shown[0]));
            QVERIFY2(shown[0].contains("plural of alder") == known, qPrintable(shown[0]));
            if (known) QCOMPARE(hover(t.window->ListView1, row), shown[0]);
        }
        QCOMPARE(meaningOf(t.window->ListView1, 2), (QStringList{QString(), QString()}));
        QVERIFY(t.prompts.messages.isEmpty());
        QCOMPARE(contents(t.databasePath()), before);
    }

    void aRunStartsWithAnEmptyListOfUntickedRows() {
        TestWindow t;
        ResultsModel* model = t.window->results;
        listWords(*model, {"old", "rows"});
        model->setChecked(0, true);
        model->setChecked(1, true);
        t.window->Option1->setChecked(true);
        t.window->Text1->setText("4");
        t.click(t.window->PushButton1);
        QCOMPARE(model->count(), 4);
        QCOMPARE(ticks(model), (QList<bool>{false, false, false, false}));
        QVERIFY(!t.rows().contains("old"));
    }
};

QTEST_MAIN(TestResultsList)
#include "tst_results_list.moc"
