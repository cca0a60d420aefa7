/*
 * The platform application here comes from CalcSpreadsheet::create.
 */
#include "results/CalcSpreadsheet.h"
#include "results/SpreadsheetApplication.h"

std::unique_ptr<SpreadsheetApplication> SpreadsheetApplication::createOnPlatform() {
    return CalcSpreadsheet::create();
}
