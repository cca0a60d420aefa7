#include "app/Commands.h"

#include "app/ClearResultsCommand.h"
#include "app/ClipboardCommand.h"
#include "app/GenerationCommand.h"
#include "app/MainWindow.h"
#include "app/SpreadsheetExportCommand.h"
#include "app/TextExportCommand.h"

#include <QPushButton>

namespace commands {

void connect(MainWindow& window) {
    // Each click builds a fresh handler object: a click that stops a run re-enters here while
    // the run's own handler is still on the stack.
    QObject::connect(window.PushButton1, &QPushButton::clicked, &window,
                     [&window] { GenerationCommand(window).run(); });
    QObject::connect(window.PushButton2, &QPushButton::clicked, &window,
                     [&window] { TextExportCommand(window).run(); });
    QObject::connect(window.PushButton3, &QPushButton::clicked, &window,
                     [&window] { ClipboardCommand(window).run(); });
    QObject::connect(window.PushButton4, &QPushButton::clicked, &window,
                     [&window] { ClearResultsCommand(window).run(); });
    QObject::connect(window.PushButton5, &QPushButton::clicked, &window,
                     [&window] { SpreadsheetExportCommand(window).run(); });
}

}  // namespace commands
