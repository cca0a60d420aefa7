#pragma once

#include "generation/FilterInputs.h"

class MainWindow;

// The filter inputs as the "Options" group shows them right now. A run reads them for every
// word, so only the field the selected constraint uses is read.
word_filter::Inputs readFilterInputs(const MainWindow& window);
