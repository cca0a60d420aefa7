#pragma once

#include "shell/FileLookup.h"
#include "shell/Promotion.h"

class QWidget;
class RandomSource;
class SkinFramework;

// Small shared routines of the start-up and the splash.

// With the skin "x/o.cjs" in the application folder as an ordinary file, the window and its
// frames, option buttons and check box take the button-face colour, and the window's skin
// engine lays the skin over it. Without it, or when it cannot be read, the window keeps its
// white design.
void applySkin(QWidget& window, SkinFramework& skin);

// Centres the window on the whole primary screen; see centring::centredEdge.
void centerForm(QWidget& window);

// True in development (debug) builds: the splash is then shown briefly.
bool isDevelopmentRun();

// Seeds the program's generator from the clock, then takes the promotion's one draw.
void seedRandomAndPromote(RandomSource& random, const promotion::PageOpener& open);
