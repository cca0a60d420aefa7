/*
 * Runs the main window's start-up. formLoad() checks for the word database first; without it,
 * formLoad() shows one message and returns false before anything else is done. Otherwise it
 * styles, places and fills the window, shows the splash, restores the remembered inputs and then
 * gives Text1 the focus.
 */
#include "app/StartUp.h"

#include "app/MainWindow.h"
#include "app/SettingsKeys.h"
#include "app/SettingsRestore.h"
#include "generation/RandomSource.h"
#include "results/ResultsModel.h"
#include "results/ResultsView.h"
#include "shell/AppFolder.h"
#include "shell/CursorFile.h"
#include "shell/Prompts.h"
#include "shell/Splash.h"
#include "shell/WindowUtilities.h"

#include <QDir>
#include <QHeaderView>
#include <QIcon>
#include <QLineEdit>
#include <QPixmap>

namespace {

// The pointer keeps its own hotspot, so a click lands where the finger points.
void loadHandPointer(MainWindow& w) {
    const QString path = app_folder::file(QStringLiteral("HAND-M.CUR"));
    // Without the cursor file, or with one that cursor_file::load() cannot read, the window keeps
    // its ordinary pointer.
    if (!fileExists(path)) return;
    const std::optional<cursor_file::Cursor> hand = cursor_file::load(path);
    if (!hand) return;
    w.setCustomPointer(
        QCursor(QPixmap::fromImage(hand->image), hand->hotspot.x(), hand->hotspot.y()));
}

}  // namespace

// Both lambdas hold the store by reference, so the store must outlive the Splash that is given
// this choice.
Splash::Choice splashChoice(SettingsStore& settings) {
    return {[&settings] { return settings_keys::readSplashHidden(settings); },
            [&settings](bool hide) { settings_keys::writeSplashHidden(settings, hide); }};
}

bool formLoad(MainWindow& w) {
    const QString database = app_folder::file(QStringLiteral("dbWords.mdb"));
    // Only an ordinary, visible file counts; a hidden one is as good as absent.
    if (!ordinaryFileExists(database)) {
        w.services().prompts.message(
            QDir::toNativeSeparators(database) + QStringLiteral(" not found."),
            MessageIcon::Exclamation, QStringLiteral("Tambrel"));
        return false;
    }
    applySkin(w, w.SkinFramework1);
    centerForm(w);
    loadHandPointer(w);
    seedRandomAndPromote(w.services().random, w.services().openPage);
    w.splash = std::make_unique<Splash>(splashChoice(w.services().settings));
    w.splash->splashShow();
    w.setWindowTitle(QStringLiteral("Tambrel"));
    w.setWindowIcon(QIcon(app_folder::file(QStringLiteral("tambrel.png"))));
    w.results->setColumns({QStringLiteral("Generated Words")});
    w.results->setWordInfoFile(database);
    // The first column's width is qRound(7000 / 15.0) = qRound(466.67) = 467.
    w.ListView1->header()->resizeSection(0, qRound(7000 / 15.0));
    restoreInputs(w);
    w.Text1->setFocus();
    return true;
}
