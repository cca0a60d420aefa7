#include "TestFiles.h"
#include "TestWindow.h"
#include "results/ResultsModel.h"
#include "results/SpreadsheetApplication.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>

namespace {

// A spreadsheet that keeps only the cell texts it is given.
class CellTexts : public SpreadsheetApplication {
public:
    explicit CellTexts(QStringList& texts) : m_texts(texts) {}
    void addWorkbook() override {}
    void setVisible(bool) override {}
    void setTitle(int, const QString&) override {}
    void setValue(int, int, const QString& text) override { m_texts.append(text); }
    void autoFitColumns() override {}
    void release() override {}

private:
    QStringList& m_texts;
};

}  // namespace

class TestCommandsDuringRun : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The other buttons stay live during a run and work on the list as it is at the click,
    // each in a later yield of the run; the run then goes on to its count.
    void commandsWorkOnTheListOfTheMoment() {
        TestWindow t;
        MainWindow& w = *t.window;
        QStringList cells;
        SpreadsheetApplication::setFactory([&] { return std::make_unique<CellTexts>(cells); });
        const QString path = t.folder.filePath("during.txt");
        t.prompts.saveAnswers = {path};
        w.Combo1->setCurrentIndex(0);  // one word a line

        QStringList saved, copied, sent;
        int cleared = -1, step = 0, seen = 0;
        bool inCommand = false;
        QTimer poll;
        poll.setInterval(0);
        connect(&poll, &QTimer::timeout, [&] {
            // One command in each yield of the run that finds the list grown; none from the
            // yields of the commands themselves.
            if (inCommand || w.results->count() == seen) return;
            inCommand = true;
            const QStringList rows = t.rows();
            switch (step++) {
                case 0:
                    saved = rows;
                    t.click(w.PushButton2);
                    break;
                case 1:
                    w.results->setChecked(0, true);
                    w.results->setChecked(2, true);
                    copied = {rows[0], rows[2]};
                    t.click(w.PushButton3);
                    break;
                case 2:
                    w.results->setChecked(1, true);
                    sent = rows.mid(0, 3);
                    t.click(w.PushButton5);
                    break;
                default:
                    cleared = int(rows.size());
                    t.click(w.PushButton4);
                    poll.stop();
            }
            seen = w.results->count();
            inCommand = false;
        });
        poll.start();
        // As on a slow machine: this one lists 99999 words in a few yields, too few for four
        // commands. Every step of the bar now takes 2 ms, so the run yields some twenty times.
        connect(w.ProgressBar1, &QProgressBar::valueChanged, [] { QThread::msleep(2); });
        w.Text1->setText("99999");
        t.click(w.PushButton1);
        SpreadsheetApplication::setFactory({});

        QCOMPARE(step, 4);
        QCOMPARE(contents(path), (saved.join("\r\n") + "\r\n").toUtf8());
        QCOMPARE(t.clipboard.text, copied.join("\r\n") + "\r\n");
        QCOMPARE(cells, sent);
        QVERIFY(cleared > int(sent.size()));
        QCOMPARE(t.rows().size(), 99999 - cleared);
        QCOMPARE(t.prompts.messageTexts().size(), 2);
        QCOMPARE(t.prompts.messageTexts().first(), QString("Done."));
        QCOMPARE(w.PushButton1->text(), QString("Start Generating"));
        QCOMPARE(w.mousePointer(), MainWindow::kPointerDefault);
        QVERIFY(w.PushButton4->isEnabled());
    }
};

QTEST_MAIN(TestCommandsDuringRun)
#include "tst_commands_during_run.moc"
