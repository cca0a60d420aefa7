// The spreadsheet export of the Windows build through automation, end to end: the window's
// button, the real automation client, and a stand-in server registered with regsvr32 under the
// name "Excel.Application" that writes down every call it is given.
#include "TestFiles.h"
#include "TestWindow.h"
#include "app/SpreadsheetExportCommand.h"
#include "results/ResultsModel.h"
#include "results/SpreadsheetApplication.h"
#include "shell/ErrorReport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

class TestSpreadsheetWindows : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_server;

    // Registers the stand-in under `name`, or takes it away again.
    bool registerServer(bool on, const QString& name = QStringLiteral("Excel.Application")) {
        qputenv("TAMBREL_AUTOMATION_NAME", name.toUtf8());
        QStringList arguments{QStringLiteral("/s"), QDir::toNativeSeparators(m_server)};
        if (!on) arguments.prepend(QStringLiteral("/u"));
        return QProcess::execute(QStringLiteral("regsvr32"), arguments) == 0;
    }
    // Exports apple (ticked), Bear, =cat (ticked) and returns the calls the server was given.
    QStringList exportThreeRows(TestWindow& t, const QString& failing) {
        const QString log = m_dir.filePath(QStringLiteral("calls.txt"));
        QFile::remove(log);
        qputenv("TAMBREL_AUTOMATION_LOG", QDir::toNativeSeparators(log).toUtf8());
        qputenv("TAMBREL_AUTOMATION_FAIL", failing.toUtf8());
        listWords(*t.window->results, {"apple", "Bear", "=cat"});
        t.window->results->setChecked(0, true);
        t.window->results->setChecked(2, true);
        t.click(t.window->PushButton5);
        if (!QFile::exists(log)) return {};  // no call reached a server
        return QString::fromUtf8(contents(log)).split(u'\n', Qt::SkipEmptyParts);
    }
    static QString report(const QString& description, int line) {
        return error_report::text(description, SpreadsheetExportCommand::kLocation, line);
    }

private Q_SLOTS:
    void initTestCase() {
        SpreadsheetApplication::setFactory({});
        m_server =
            QCoreApplication::applicationDirPath() + QStringLiteral("/automation_standin.dll");
        QVERIFY2(QFileInfo::exists(m_server), qPrintable(m_server));
        QVERIFY(registerServer(true));
    }
    void cleanupTestCase() { registerServer(false); }

    // The calls in their order: the application, a workbook, shown, the title into the cell
    // itself (row 1 as a 16-bit number), each ticked row's text into its own sheet row as it
    // stands, the columns fitted, and the workbook left as unsaved work.
    void theExportDrivesTheApplicationInOrder() {
        TestWindow t;
        const QStringList calls = exportThreeRows(t, {});
        QCOMPARE(t.prompts.messageTexts(), QStringList());
        QCOMPARE(calls, QStringList({
                            "create Excel.Application",
                            "get Workbooks()",
                            "call Add()",
                            "put Visible() = BOOL:true",
                            "get ActiveSheet()",
                            "get cells(I2:1, I4:1)",
                            "put [default]() = BSTR:Generated Words",
                            "get ActiveSheet()",
                            "get cells(I4:2, I4:1)",
                            "put Value() = BSTR:apple",
                            "get ActiveSheet()",
                            "get cells(I4:4, I4:1)",
                            "put Value() = BSTR:=cat",
                            "get ActiveSheet()",
                            "get Columns()",
                            "call AutoFit()",
                            "put Saved() = BOOL:false",
                        }));
        QVERIFY(t.window->PushButton4->isEnabled());
    }

    // A call the server refuses is reported once, in the server's own words, at the step
    // that made it; nothing more is asked of that server, and "Clear Results" is on again.
    void aRefusedCallIsReportedOnce_data() {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("lastCall");
        QTest::newRow("workbook") << "Workbooks" << 112 << "get Workbooks()";
        QTest::newRow("shown") << "Visible" << 114 << "put Visible() = BOOL:true";
        QTest::newRow("sheet") << "ActiveSheet" << 124 << "get ActiveSheet()";
        QTest::newRow("cell value") << "Value" << 150 << "put Value() = BSTR:apple";
        QTest::newRow("fit") << "AutoFit" << 164 << "call AutoFit()";
    }
    void aRefusedCallIsReportedOnce() {
        QFETCH(QString, failing);
        QFETCH(int, line);
        QFETCH(QString, lastCall);
        TestWindow t;
        const QStringList calls = exportThreeRows(t, failing);
        QCOMPARE(t.prompts.messageTexts(),
                 QStringList{report("The stand-in refuses " + failing + ".", line)});
        QCOMPARE(calls.last(), lastCall);
        QVERIFY(t.window->PushButton4->isEnabled());
        QCOMPARE(t.rows(), QStringList({"apple", "Bear", "=cat"}));
    }

    // Without that application, LibreOffice's automation server: the same steps in its object
    // model, cells counted from 0, the columns fitted and the document marked changed.
    void withoutItLibreOfficeIsReached() {
        QVERIFY(registerServer(false));
        QVERIFY(registerServer(true, QStringLiteral("com.sun.star.ServiceManager")));
        TestWindow t;
        const QStringList calls = exportThreeRows(t, {});
        QVERIFY(registerServer(false, QStringLiteral("com.sun.star.ServiceManager")));
        QVERIFY(registerServer(true));
        QCOMPARE(t.prompts.messageTexts(), QStringList());
        const QString sheet =
            QStringLiteral("call getCurrentController()\ncall getActiveSheet()\n");
        QCOMPARE(
            calls.join(u'\n') + u'\n',
            QStringLiteral("create com.sun.star.ServiceManager\n"
                           "call createInstance(BSTR:com.sun.star.frame.Desktop)\n"
                           "call loadComponentFromURL(BSTR:private:factory/scalc, BSTR:_blank, "
                           "I4:0, ARRAY:0)\n"
                           "call getCurrentController()\ncall getFrame()\n"
                           "call getContainerWindow()\ncall setVisible(BOOL:true)\n") +
                sheet +
                "call getCellByPosition(I4:0, I4:0)\ncall setString(BSTR:Generated Words)\n" +
                sheet + "call getCellByPosition(I4:0, I4:1)\ncall setString(BSTR:apple)\n" + sheet +
                "call getCellByPosition(I4:0, I4:3)\ncall setString(BSTR:=cat)\n" + sheet +
                "call getColumns()\ncall setPropertyValue(BSTR:OptimalWidth, BOOL:true)\n"
                "call setModified(BOOL:true)\n");
    }

    // No application registered under either name: the one report of a desktop without one.
    void withoutTheApplicationTheExportSaysSo() {
        QVERIFY(registerServer(false));
        TestWindow t;
        const QStringList calls = exportThreeRows(t, {});
        QCOMPARE(calls, QStringList());
        QCOMPARE(t.prompts.messageTexts(),
                 QStringList{report(QStringLiteral("No spreadsheet application found."), 110)});
        QVERIFY(t.window->PushButton4->isEnabled());
        QVERIFY(registerServer(true));
    }
};

QTEST_MAIN(TestSpreadsheetWindows)
#include "tst_spreadsheet_windows.moc"
