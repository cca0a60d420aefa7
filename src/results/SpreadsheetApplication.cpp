/*
 * Keeps one process-wide factory in a function-local static; create uses it when it is set, else
 * createOnPlatform.
 */
#include "results/SpreadsheetApplication.h"

namespace {
SpreadsheetApplication::Factory& installedFactory() {
    static SpreadsheetApplication::Factory factory;
    return factory;
}
}  // namespace

std::unique_ptr<SpreadsheetApplication> SpreadsheetApplication::create() {
    const Factory& factory = installedFactory();
    return factory ? factory() : createOnPlatform();
}

void SpreadsheetApplication::setFactory(Factory factory) {
    installedFactory() = std::move(factory);
}
