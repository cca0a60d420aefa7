/*
 * Formats a trapped failure's report text and shows it as a modal exclamation message; reporter()
 * binds a handler's location into the step runner's callback.
 */
#include "shell/ErrorReport.h"

#include "shell/Prompts.h"

namespace error_report {

QString text(const QString& description, const QString& location, int line) {
    // The line is shown without sign; the report never names a negative line.
    const qint64 magnitude = line < 0 ? -static_cast<qint64>(line) : line;
    return description + QStringLiteral("\r\n") + location + QStringLiteral("at line ") +
           QString::number(magnitude) + QStringLiteral("\r\r") +
           QStringLiteral("Please email screenshot of this message to ") + kSupportAddress;
}

void show(Prompts& prompts, const QString& description, const QString& location, int line) {
    prompts.message(text(description, location, line), MessageIcon::Exclamation, kTitle);
}

steps::Reporter reporter(Prompts& prompts, const QString& location) {
    // Prompts is captured by reference and must outlive the reporter; location is copied.
    return [&prompts, location](const QString& description, int line) {
        show(prompts, description, location, line);
    };
}

}  // namespace error_report
