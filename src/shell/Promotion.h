#pragma once

#include <QUrl>

#include <functional>

class RandomSource;

// One start in a hundred opens the product's home page.
namespace promotion {

inline const QUrl kHomePage = QUrl(QStringLiteral("https://tambrel.quorvane.example/"));

// Opens a page outside the program without waiting for it; what it answers is not looked at.
using PageOpener = std::function<void(const QUrl&)>;

// The number from 1 to 100 that a draw in [0, 1) stands for; 7 opens the page.
int drawnNumber(double draw);

// Takes exactly one draw from `random` and opens the home page when it gives 7. Without an
// opener nothing opens.
void promote(RandomSource& random, const PageOpener& open);

// The opener of the desktop: the user's browser, started detached.
void openOnDesktop(const QUrl& page);

}  // namespace promotion
