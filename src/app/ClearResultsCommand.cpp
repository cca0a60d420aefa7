/*
 * Empties the results list in one step run by steps::Runner; if that step fails, the error
 * reporter reports it with kLocation as its location.
 */
#include "app/ClearResultsCommand.h"

#include "app/MainWindow.h"
#include "results/ResultsModel.h"
#include "shell/ErrorReport.h"
#include "shell/Steps.h"

namespace {
const QString kLocation = QStringLiteral("in Tambrel11/7/2013.Form1.PushButton4_Click ");
}

void ClearResultsCommand::run() {
    Prompts& prompts = m_window.services().prompts;
    steps::Runner runner(
        {
            {100,
             [this] {
                 m_window.results->clear();
                 return steps::kEnd;
             },
             steps::kEnd},
        },
        error_report::reporter(prompts, kLocation));
    runner.run();
}
