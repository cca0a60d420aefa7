/*
 * Tests CalcSpreadsheet against the shell script in kFakeHelper, which each test writes as
 * tambrel-calc into the temporary folder that app_folder::setOverride then points to. The script
 * writes its arguments and every request line to files named from $RECORD, and recorded() reads
 * them back. A test then compares what the spreadsheet sent. init() resets the environment and
 * deletes both record files before every test, so one test's records can never satisfy the next.
 * Failures are read as StepFailure descriptions through expectThrows().
 */
#include "generation/StepFailure.h"
#include "results/CalcSpreadsheet.h"
#include "results/SpreadsheetProgram.h"
#include "shell/AppFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Returns the StepFailure's description, or a fixed text when nothing is thrown, so a QCOMPARE
// against the expected message fails visibly; any other exception type passes through and fails
// the test.
QString expectThrows(const std::function<void()>& action) {
    try {
        action();
    } catch (const StepFailure& failure) {
        return failure.description();
    }
    return QStringLiteral("(nothing thrown)");
}

// A helper stand-in that records its arguments and requests and answers every request, until
// a request holds the text in $FAIL_AT: then it complains and ends with exit code 3.
const char* const kFakeHelper = R"(#!/bin/sh
printf '%s\n' "$@" > "$RECORD.args"
echo '{"ok": true}'
while IFS= read -r line; do
    printf '%s\n' "$line" >> "$RECORD.requests"
    case "$line" in *"$FAIL_AT"*) [ -n "$FAIL_AT" ] && { echo "helper broke" >&2; exit 3; };; esac
    echo '{"ok": true}'
done
)";

}  // namespace

class TestCalcSpreadsheet : public QObject {
    Q_OBJECT

private:
    // One folder for the whole test object: scripts written by earlier tests stay in it, which is
    // why init() deletes only the record files.
    QTemporaryDir home;

    // Makes the file owner-executable so it can be run as a program; returns an empty path if the
    // file cannot be opened.
    QString script(const QString& name, const QByteArray& text) {
        const QString path = home.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return {};
        file.write(text);
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    // Reads record.args or record.requests as one entry per line; blank lines are dropped, and a
    // missing file gives an empty list.
    QStringList recorded(const QString& what) {
        QFile file(home.filePath(QStringLiteral("record.") + what));
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private Q_SLOTS:
    void init() {
        app_folder::setOverride({});
        qputenv("TAMBREL_SPREADSHEET", "/bin/true");
        qunsetenv("TAMBREL_SPREADSHEET_ARGS");
        qputenv("RECORD", home.filePath(QStringLiteral("record")).toUtf8());
        // With FAIL_AT unset, the script's pattern matches every line, and only its -n test keeps
        // it from exiting on the first request.
        qunsetenv("FAIL_AT");
        QFile::remove(home.filePath(QStringLiteral("record.args")));
        QFile::remove(home.filePath(QStringLiteral("record.requests")));
    }

    void sendsTheCellsInOneWriteAtTheirRows() {
        script(QStringLiteral("tambrel-calc"), kFakeHelper);
        app_folder::setOverride(home.path());
        qputenv("TAMBREL_SPREADSHEET_ARGS", "-env:UserInstallation=file:///tmp/p \"two words\"");
        auto app = CalcSpreadsheet::create();
        app->addWorkbook();
        app->setVisible(true);
        app->setTitle(1, QStringLiteral("Generated Words"));
        app->setValue(2, 1, QStringLiteral("apple"));
        app->setValue(4, 1, QStringLiteral("=1+1"));
        app->setValue(4, 2, QStringLiteral("café \"quoted\""));
        app->autoFitColumns();
        app->release();
        // The quoted "two words" in TAMBREL_SPREADSHEET_ARGS arrives as a single argument, after
        // the TAMBREL_SPREADSHEET program itself.
        QCOMPARE(recorded("args"),
                 QStringList({"/bin/true", "-env:UserInstallation=file:///tmp/p", "two words"}));
        // Only three requests arrive: the cells travel in one fill. Row 3 has no cell and is sent
        // as [], which keeps row 4 at index 3. The embedded quotes are escaped as \", and "=1+1"
        // is sent as plain text.
        const QStringList requests{
            "{\"op\":\"new\"}", "{\"op\":\"show\"}",
            "{\"op\":\"fill\",\"rows\":[[\"Generated Words\"],[\"apple\"],[],"
            "[\"=1+1\",\"café \\\"quoted\\\"\"]]}"};
        QCOMPARE(recorded("requests"), requests);
    }

    void reportsAHelperThatEndsWithWhatItSaid() {
        script(QStringLiteral("tambrel-calc"), kFakeHelper);
        app_folder::setOverride(home.path());
        // The script exits with code 3 on the show request, and its stderr line "helper broke"
        // must end the reported message.
        qputenv("FAIL_AT", "show");
        auto app = CalcSpreadsheet::create();
        app->addWorkbook();
        QCOMPARE(expectThrows([&] { app->setVisible(true); }),
                 QStringLiteral("The spreadsheet helper tambrel-calc failed (exit code 3): "
                                "helper broke"));
    }

    void reportsAnOfficeThatStartsAndFails() {
        // The real helper, finding no office on its pipe, starts this one.
        qputenv("TAMBREL_SPREADSHEET", script(QStringLiteral("broken-office"),
                                              "#!/bin/sh\necho 'cannot open display' >&2\nexit 1\n")
                                           .toUtf8());
        // Only the end of the message is checked; QVERIFY2 prints the whole reason if it differs.
        const QString reason = expectThrows([] { CalcSpreadsheet::create(); });
        QVERIFY2(reason.endsWith(QStringLiteral("broken-office ended with exit code 1: "
                                                "cannot open display")),
                 qPrintable(reason));
    }

    void refusesWhatCannotBeWritten() {
        qputenv("TAMBREL_SPREADSHEET", home.filePath(QStringLiteral("no-such-program")).toUtf8());
        QCOMPARE(expectThrows([] { CalcSpreadsheet::create(); }), spreadsheet_program::kMissing);
        qunsetenv("TAMBREL_SPREADSHEET");
        const QByteArray path = qgetenv("PATH");
        // A PATH naming a folder that does not exist leaves no program to find once
        // TAMBREL_SPREADSHEET is unset.
        qputenv("PATH", home.filePath(QStringLiteral("empty")).toUtf8());
        const QString none = expectThrows([] { CalcSpreadsheet::create(); });
        // PATH is restored before the comparison, so a failing QCOMPARE cannot leave later tests
        // with a broken PATH.
        qputenv("PATH", path);
        QCOMPARE(none, spreadsheet_program::kMissing);

        script(QStringLiteral("tambrel-calc"), kFakeHelper);
        app_folder::setOverride(home.path());
        qputenv("TAMBREL_SPREADSHEET", "/bin/true");
        auto app = CalcSpreadsheet::create();
        // A cell write before addWorkbook() is refused.
        QCOMPARE(expectThrows([&] { app->setValue(2, 1, QStringLiteral("x")); }),
                 QStringLiteral("No workbook is open."));
        app->addWorkbook();
        QVERIFY(expectThrows([&] {
                    // One row past kMaxRows is the first row refused.
                    app->setValue(CalcSpreadsheet::kMaxRows + 1, 1, QStringLiteral("x"));
                }).contains(QStringLiteral("outside the sheet")));
    }
};

QTEST_GUILESS_MAIN(TestCalcSpreadsheet)
#include "tst_calc_spreadsheet.moc"
