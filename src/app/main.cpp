#include "app/MainWindow.h"
#include "app/QSettingsStore.h"
#ifdef _WIN32
#include "app/RunningMark.h"
#endif
#include "app/StartUp.h"
#include "generation/RandomSource.h"
#include "shell/QtPrompts.h"
#include "shell/SystemClipboard.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv) {
#ifdef _WIN32
    running_mark::hold();
#endif
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tambrel"));
    QApplication::setOrganizationName(QStringLiteral("Quorvane"));
    // Taskbars and docks find the window's icon and name through its desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.quorvane.Tambrel"));

    QtPrompts prompts;
    QSettingsStore settings;
    SystemClipboard clipboard;
    MainWindow window(
        {prompts, settings, RandomSource::program(), clipboard, promotion::openOnDesktop});
    prompts.setParent(&window);
    if (!formLoad(window)) return 0;

    // Closing the window ends the program at once, even from inside a running command.
    QObject::connect(&window, &MainWindow::unloaded, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    window.show();
    // Lets the start-up benchmark time a whole start, from exec to the window on screen.
    if (qEnvironmentVariableIsSet("TAMBREL_QUIT_WHEN_SHOWN")) {
        QTimer::singleShot(0, &app, &QApplication::quit);
    }
    return app.exec();
}
