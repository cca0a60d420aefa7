// The spreadsheet export of the Windows build, as it stands until it drives a spreadsheet
// through automation: the real application side reports that none was found, once, and the
// window is left as it was.
#include "TestWindow.h"
#include "app/SpreadsheetExportCommand.h"
#include "results/ResultsModel.h"
#include "results/SpreadsheetApplication.h"
#include "shell/ErrorReport.h"

#include <QPushButton>
#include <QTest>

class TestSpreadsheetWindows : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theExportReportsThatNoApplicationWasFound() {
        SpreadsheetApplication::setFactory({});
        TestWindow t;
        t.window->results->append({"apple", "Bear"});
        t.window->results->setChecked(0, true);
        t.click(t.window->PushButton5);
        QCOMPARE(t.prompts.messageTexts(),
                 QStringList{error_report::text("No spreadsheet application found.",
                                                SpreadsheetExportCommand::kLocation, 110)});
        QCOMPARE(t.rows(), QStringList({"apple", "Bear"}));
        QVERIFY(t.window->PushButton4->isEnabled());
    }
};

QTEST_MAIN(TestSpreadsheetWindows)
#include "tst_spreadsheet_windows.moc"
