#include "generation/StepFailure.h"
#include "results/SpreadsheetApplication.h"

// The Windows build does not reach a spreadsheet through automation yet; until it does, the
// export reports the same failure as a desktop without one.
std::unique_ptr<SpreadsheetApplication> SpreadsheetApplication::createOnPlatform() {
    throw StepFailure(QStringLiteral("No spreadsheet application found."));
}
