#include "shell/WindowUtilities.h"

#include "generation/RandomSource.h"

#include <QDateTime>
#include <QFileInfo>

void applySkin(MainWindow&) {}

void centerForm(QWidget&) {}

bool fileExists(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool isDevelopmentRun() {
#ifdef TAMBREL_DEVELOPMENT_RUN
    return true;
#else
    return false;
#endif
}

void seedRandomAndPromote(RandomSource& random) {
    random.seed(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
}
