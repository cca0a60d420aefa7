#pragma once

#include <QString>

// The window's side of proper case (core/ProperCase.h): the word with its first letter, and
// every letter after a blank, in upper case and all other letters in lower case.
QString properCase(const QString& word);
