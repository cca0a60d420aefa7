#include "app/StartUp.h"

#include "app/MainWindow.h"
#include "app/SettingsRestore.h"
#include "generation/RandomSource.h"
#include "results/ResultsModel.h"
#include "results/ResultsView.h"
#include "shell/AppFolder.h"
#include "shell/Prompts.h"
#include "shell/Splash.h"
#include "shell/WindowUtilities.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QIcon>
#include <QLineEdit>
#include <QPixmap>

namespace {

// Only an ordinary, visible file counts; a hidden one is as good as absent.
bool databasePresent(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() && !info.isHidden();
}

void loadHandPointer(MainWindow& w) {
    const QString path = app_folder::file(QStringLiteral("HAND-M.CUR"));
    if (!fileExists(path)) return;
    const QPixmap image(path);
    if (!image.isNull()) w.setCustomPointer(QCursor(image));
}

}  // namespace

bool formLoad(MainWindow& w) {
    const QString database = app_folder::file(QStringLiteral("dbWords.mdb"));
    if (!databasePresent(database)) {
        w.services().prompts.message(
            QDir::toNativeSeparators(database) + QStringLiteral(" not found."),
            MessageIcon::Exclamation, QStringLiteral("Tambrel"));
        return false;
    }
    applySkin(w);
    centerForm(w);
    loadHandPointer(w);
    seedRandomAndPromote(w.services().random);
    splashShow(w.services().settings);
    w.setWindowTitle(QStringLiteral("Tambrel"));
    w.setWindowIcon(QIcon(app_folder::file(QStringLiteral("tambrel.png"))));
    w.results->setColumns({QStringLiteral("Generated Words")});
    w.ListView1->header()->resizeSection(0, qRound(7000 / 15.0));
    restoreInputs(w);
    w.Text1->setFocus();
    return true;
}
