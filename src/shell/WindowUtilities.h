#pragma once

#include <QString>

class MainWindow;
class QWidget;
class RandomSource;

// Small shared routines of the start-up and the splash.

// Button-face colours and the skin "x/o.cjs" from the application folder, when present.
void applySkin(MainWindow& window);

// Centres the window on the primary screen.
void centerForm(QWidget& window);

// True when the path names an existing file; never fails.
bool fileExists(const QString& path);

// True in development builds: the splash is then shown briefly.
bool isDevelopmentRun();

// Seeds the program's generator from the clock, then the start-up promotion draw.
void seedRandomAndPromote(RandomSource& random);
