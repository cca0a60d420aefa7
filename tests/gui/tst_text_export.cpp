/*
 * Drives the window's text export (PushButton2) through scripted prompts: the layout in Combo1,
 * the separator question that only layout 4 asks, the save dialog and the bytes written. Each test
 * builds a TestWindow, queues answers in t.prompts, clicks, then checks the file's contents, the
 * prompts in the order asked, the messages, and that the mouse pointer and PushButton4 are back to
 * normal. Failure tests use a folder that does not exist, a folder the user nobody cannot add
 * files to, and a process file size limit. Each expects one error report carrying
 * TextExportCommand::kLocation and no "Done.".
 */
#include "AsNobody.h"
#include "SpecialFiles.h"
#include "TestFiles.h"
#include "TestWindow.h"
#include "app/TextExportCommand.h"
#include "results/ResultsModel.h"
#include "shell/ErrorReport.h"
#include "shell/QtPrompts.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QTest>

namespace {

// How saveDialogs records the export's save dialog; tests compare it whole.
const QString kSaveDialog = "Save|Text Files (*.txt);;All Files (*.*)";
// How inputPrompts records the separator question of layout 4.
const QString kSeparatorQuestion = "Enter x: |Input X";

// Opening WriteOnly truncates, so the file holds exactly `bytes`. A failed QVERIFY returns only
// from this helper; QtTest still marks the test failed.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace

class TestTextExport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Layouts 0 to 4 in Combo1. "three" is the file for apple, Bear and cat, and "empty" the file
    // for no rows: nothing for multiple lines, a lone CRLF for the single-line layouts. Layout 4
    // uses the separator "--".
    void everyLayoutThroughTheWindow_data() {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QByteArray>("three");
        QTest::addColumn<QByteArray>("empty");
        QTest::newRow("multiple lines")
            << 0 << QByteArray("apple\r\nBear\r\ncat\r\n") << QByteArray();
        QTest::newRow("spaces") << 1 << QByteArray("apple Bear cat\r\n") << QByteArray("\r\n");
        QTest::newRow("commas") << 2 << QByteArray("apple,Bear,cat\r\n") << QByteArray("\r\n");
        QTest::newRow("comma-spaces")
            << 3 << QByteArray("apple, Bear, cat\r\n") << QByteArray("\r\n");
        QTest::newRow("x") << 4 << QByteArray("apple--Bear--cat\r\n") << QByteArray("\r\n");
    }
    void everyLayoutThroughTheWindow() {
        QFETCH(int, layout);
        QFETCH(QByteArray, three);
        QFETCH(QByteArray, empty);
        TestWindow t;
        MainWindow& w = *t.window;
        w.Combo1->setCurrentIndex(layout);
        const bool custom = layout == 4;

        // An empty list: the file is still written, and "Done." follows.
        const QString emptyPath = t.folder.filePath("empty.txt");
        // Layout 4 asks for its separator before the save dialog, even with an empty list.
        if (custom) t.prompts.inputAnswers = {"--"};
        t.prompts.saveAnswers = {emptyPath};
        t.click(w.PushButton2);
        QCOMPARE(contents(emptyPath), empty);

        // Unticked rows are saved like ticked ones; the name gets no extension added.
        listWords(*w.results, {"apple", "Bear", "cat"});
        w.results->setChecked(1, true);
        const QString path = t.folder.filePath("words");
        // The counters are cleared so the checks below see only the second click, while
        // saveDialogs and messages keep both clicks.
        t.prompts.asked.clear();
        t.prompts.inputPrompts.clear();
        // An empty answer (or Cancel) asks again.
        if (custom) t.prompts.inputAnswers = {"", "", "--"};
        t.prompts.saveAnswers = {path};
        t.click(w.PushButton2);
        QCOMPARE(contents(path), three);
        // The name "words" is saved as typed, with no ".txt" added.
        QVERIFY(!QFile::exists(path + ".txt"));

        // The separator question comes first, and only for its own layout.
        const QStringList expected =
            custom ? QStringList{"input", "input", "input", "saveFile", "message"}
                   : QStringList{"saveFile", "message"};
        QCOMPARE(t.prompts.asked, expected);
        QCOMPARE(t.prompts.inputPrompts,
                 custom ? QStringList(3, kSeparatorQuestion) : QStringList());
        QCOMPARE(t.prompts.saveDialogs, QStringList(2, kSaveDialog));
        // One "Done." for each of the two clicks, with no icon and the program's title.
        QCOMPARE(t.prompts.messages.size(), 2);
        for (const auto& message : t.prompts.messages) {
            QCOMPARE(message.text, QString("Done."));
            QCOMPARE(message.icon, MessageIcon::None);
            QCOMPARE(message.title, QString("Tambrel"));
        }
        // The busy pointer and the disabled PushButton4 are restored after a successful export.
        QCOMPARE(w.mousePointer(), MainWindow::kPointerDefault);
        QVERIFY(w.PushButton4->isEnabled());
        QCOMPARE(t.rows(), (QStringList{"apple", "Bear", "cat"}));
    }

    // An empty save answer cancels; both layouts are tried, and layout 4 still asks its separator
    // question first.
    void cancelledDialog() {
        TestWindow t;
        MainWindow& w = *t.window;
        listWords(*w.results, {"apple"});
        const QStringList before = QDir(t.folder.path()).entryList(QDir::Files);
        for (int layout : {0, 4}) {
            w.Combo1->setCurrentIndex(layout);
            if (layout == 4) t.prompts.inputAnswers = {"-"};
            t.prompts.saveAnswers = {""};
            t.click(w.PushButton2);
        }
        QCOMPARE(t.prompts.saveDialogs.size(), 2);
        // Only layout 4 asked the question, so exactly one input prompt was recorded.
        QCOMPARE(t.prompts.inputPrompts, QStringList{kSeparatorQuestion});
        QVERIFY(t.prompts.messages.isEmpty());
        // Cancelling leaves no new file in the folder and shows no message.
        QCOMPARE(QDir(t.folder.path()).entryList(QDir::Files), before);
        QCOMPARE(w.mousePointer(), MainWindow::kPointerDefault);
        QVERIFY(w.PushButton4->isEnabled());
    }

    // Index -1 selects no layout: no question is asked, the file is written empty, and "Done." is
    // still shown.
    void noLayoutChosenGivesAnEmptyFile() {
        TestWindow t;
        t.window->Combo1->setCurrentIndex(-1);
        listWords(*t.window->results, {"apple"});
        const QString path = t.folder.filePath("none.txt");
        t.prompts.saveAnswers = {path};
        t.click(t.window->PushButton2);
        QVERIFY(t.prompts.inputPrompts.isEmpty());
        QCOMPARE(contents(path), QByteArray());
        QCOMPARE(t.prompts.messageTexts(), QStringList{"Done."});
    }

    void existingFileIsReplaced() {
        // The dialog asks before it replaces a file; once the user agrees, the old content
        // goes entirely, however long it was.
        TestWindow t;
        const QString path = t.folder.filePath("old.txt");
        // 5000 bytes of old content check that the file is truncated, not just overwritten at its
        // start.
        writeFile(path, QByteArray(5000, 'o'));
        listWords(*t.window->results, {"apple"});
        t.prompts.saveAnswers = {path};
        t.click(t.window->PushButton2);
        QCOMPARE(contents(path), QByteArray("apple\r\n"));

        // Builds the same kind of dialog directly to check what the scripted prompts skip:
        // overwrite confirmation stays on, and there is no default suffix, so names are kept as
        // typed.
        const std::unique_ptr<QFileDialog> dialog =
            QtPrompts::saveDialog(nullptr, "Save", {"Text Files (*.txt)", "All Files (*.*)"});
        QVERIFY(!dialog->testOption(QFileDialog::DontConfirmOverwrite));
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(dialog->windowTitle(), QString("Save"));
        QCOMPARE(dialog->nameFilters(), (QStringList{"Text Files (*.txt)", "All Files (*.*)"}));
        QCOMPARE(dialog->defaultSuffix(), QString());
    }

    void folderThatTakesNoNewFilesButAWritableFile() {
        TestWindow t;
        MainWindow& w = *t.window;
        listWords(*w.results, {"apple"});
        // Only the file is open to others: no file can be made beside it.
        const QString path = t.folder.filePath("words.txt");
        writeFile(path, "old words\r\n");
        // The file is writable by others, while the folder grants others read and search but no
        // write, so nobody can replace the file's content but not create files beside it.
        const auto everyone = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther;
        QVERIFY(QFile::setPermissions(path, everyone | QFile::WriteOther));
        QVERIFY(
            QFile::setPermissions(t.folder.path(), everyone | QFile::ExeOwner | QFile::ExeOther));
        t.prompts.saveAnswers = {path};
        {
            const AsNobody nobody;
            // Without switching to the user nobody the permissions would not be tested, so the
            // test skips instead.
            if (!nobody.bound()) QSKIP("cannot take the rights of the user nobody");
            t.click(w.PushButton2);
        }
        QCOMPARE(t.prompts.messageTexts(), QStringList{"Done."});
        // The expected listing shows that the export wrote into the existing file and left no
        // other file in the folder.
        QCOMPARE(contents(path), QByteArray("apple\r\n"));
        QCOMPARE(QDir(t.folder.path()).entryList(QDir::Files),
                 (QStringList{"dbWords.mdb", "words.txt"}));
    }

    void fileThatCannotBeCreated() {
        TestWindow t;
        MainWindow& w = *t.window;
        listWords(*w.results, {"apple", "Bear"});
        const QString path = t.folder.filePath("no such folder/words.txt");
        bool busyWhileReported = false;
        // Captures the window's state at the moment of the report: the busy pointer and a disabled
        // PushButton4 are expected then, and both are restored afterwards.
        t.prompts.onMessage = [&](const ScriptedPrompts::Message&) {
            busyWhileReported =
                w.mousePointer() == MainWindow::kPointerBusy && !w.PushButton4->isEnabled();
        };
        // Layouts 0 and 1 must both fail with the same report.
        for (int layout : {0, 1}) {
            w.Combo1->setCurrentIndex(layout);
            t.prompts.messages.clear();
            t.prompts.saveAnswers = {path};
            t.click(w.PushButton2);
            // One report, naming the create step and the system's reason; no "Done.".
            QCOMPARE(t.prompts.messages.size(), 1);
            const auto& report = t.prompts.messages.first();
            QCOMPARE(report.title, error_report::kTitle);
            // The system's own words.
            const QString noFolder =
                TAMBREL_POSIX ? QString("No such file or directory") : QString("Path not found.");
            QCOMPARE(report.text, error_report::text(noFolder, TextExportCommand::kLocation, 130));
            QVERIFY(busyWhileReported);
            QCOMPARE(w.mousePointer(), MainWindow::kPointerDefault);
            QVERIFY(w.PushButton4->isEnabled());
        }
        // No file appears, since its folder never existed.
        QVERIFY(!QFile::exists(path));
    }

    void failedWriteKeepsTheOldFile() {
        if (!TAMBREL_POSIX) QSKIP("POSIX by nature: no file size limit to make a write fail");
        TestWindow t;
        MainWindow& w = *t.window;
        const QString path = t.folder.filePath("old.txt");
        const QByteArray old = "the old file\r\n";
        // Many small writes, one long write, and a file whose writing only fails when it is
        // flushed at the close.
        const QList<QPair<int, int>> cases = {{0, 5000}, {3, 5000}, {0, 150}};
        for (const auto& [layout, rows] : cases) {
            w.results->clear();
            QStringList words;
            for (int i = 0; i < rows; ++i) words.append("word" + QString::number(i));
            listWords(*w.results, words);
            // The old file is rewritten on each pass and the folder listed, so the checks can show
            // that it is kept and no leftover file remains.
            writeFile(path, old);
            const QStringList before = QDir(t.folder.path()).entryList(QDir::Files);
            w.Combo1->setCurrentIndex(layout);
            t.prompts.messages.clear();
            t.prompts.saveAnswers = {path};
            {
                // The limit is scoped to the click so the test's own writes are not limited.
                const FileSizeLimit limit(1000);
                t.click(w.PushButton2);
            }
            // One report at the close with the system's reason, no "Done.", the old file as it
            // was and no leftovers.
            QCOMPARE(t.prompts.messageTexts(),
                     QStringList{
                         error_report::text("File too large", TextExportCommand::kLocation, 204)});
            // After the failed write the old file still holds its original bytes.
            QCOMPARE(contents(path), old);
            QCOMPARE(QDir(t.folder.path()).entryList(QDir::Files), before);
            QCOMPARE(w.mousePointer(), MainWindow::kPointerDefault);
            QVERIFY(w.PushButton4->isEnabled());
        }
    }
};

QTEST_MAIN(TestTextExport)
#include "tst_text_export.moc"
