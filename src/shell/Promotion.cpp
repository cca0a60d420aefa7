#include "shell/Promotion.h"

#include "generation/RandomSource.h"

#include <QDesktopServices>

namespace promotion {

int drawnNumber(double draw) {
    return static_cast<int>(draw * 100) + 1;
}

void promote(RandomSource& random, const PageOpener& open) {
    if (drawnNumber(random.next()) == 7 && open) open(kHomePage);
}

void openOnDesktop(const QUrl& page) {
    // A desktop without a browser must not stop the start-up.
    (void)QDesktopServices::openUrl(page);
}

}  // namespace promotion
