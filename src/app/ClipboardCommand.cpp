/*
 * Copies the results list to the clipboard in four steps: the Clear Results button is disabled,
 * copyListToClipboard walks the list, the button is enabled again, and a message on how to paste
 * follows only a finished copy. The walk calls back into yield(), which processes window events
 * once per budget and tells the walk to stop once the window is unloading. A stopped walk ends the
 * run at once, so the last two steps are skipped.
 */
#include "app/ClipboardCommand.h"

#include "app/MainWindow.h"
#include "results/CopyListToClipboard.h"
#include "shell/ErrorReport.h"
#include "shell/Prompts.h"
#include "shell/Steps.h"

#include <QCoreApplication>
#include <QPushButton>

using steps::kEnd;
using steps::kNext;

const QString ClipboardCommand::kLocation =
    QStringLiteral("in Tambrel11/7/2013.Form1.PushButton3_Click ");

const QString ClipboardCommand::kCopiedMessage = QStringLiteral(
    "Results have been copied to the clipboard.\r\rClick a text area where you "
    "normally type and press Ctrl+V to paste the clipboard.");

void ClipboardCommand::run() {
    MainWindow& w = m_window;
    Prompts& prompts = w.services().prompts;
    steps::Runner runner(
        {
            {106,
             [&w] {
                 // The walk's yields process clicks, so Clear Results is off while they run;
                 // otherwise a click could empty the list halfway through the copy.
                 w.PushButton4->setEnabled(false);
                 return kNext;
             },
             108},
            {108, [this] { return copy(); }, 110},
            {110,
             [&w] {
                 w.PushButton4->setEnabled(true);
                 return kNext;
             },
             112},
            {112,
             [this, &prompts] {
                 if (m_copied) {
                     prompts.message(kCopiedMessage, MessageIcon::None, QStringLiteral("Tambrel"));
                 }
                 return kEnd;
             },
             kEnd},
        },
        error_report::reporter(prompts, kLocation));
    runner.run();
}

int ClipboardCommand::copy() {
    // The timer starts with the walk, so with the default budget the first yield processes events
    // only after 10 ms; with a budget of 0 it processes them on every call.
    m_sinceYield.start();
    const bool finished = copyListToClipboard(*m_window.results, m_window.services().clipboard,
                                              [this] { return yield(); });
    // A closing window ends the program: nothing more to do or say.
    if (!finished) return kEnd;
    m_copied = true;
    return kNext;
}

bool ClipboardCommand::yield() {
    if (m_sinceYield.elapsed() >= m_yieldBudgetMs) {
        QCoreApplication::processEvents();
        m_sinceYield.restart();
    }
    return !m_window.isUnloading();
}
