/*
 * Holds the program's one shared generator.
 */
#include "generation/RandomSource.h"

// Built on first call and shared by every caller afterwards.
RandomSource& RandomSource::program() {
    static RandomSource source;
    return source;
}
