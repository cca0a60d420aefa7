#pragma once

#include <QString>

// The word with its first letter, and every letter after a blank (space, tab, LF, VT, FF, CR
// or NUL), in upper case and all other letters in lower case: mcDonald -> Mcdonald.
QString properCase(const QString& word);
