#pragma once

#include "shell/Steps.h"

#include <QString>

class Prompts;

// The one report of a trapped failure in a command handler.
namespace error_report {

inline const QString kTitle = QStringLiteral("Application Error");
inline const QString kSupportAddress = QStringLiteral("support@quorvane.example");

// Description, CR LF, location text, "at line ", the line, CR CR, the request with the address.
QString text(const QString& description, const QString& location, int line);

// Shows the report modally and returns when the user has closed it.
void show(Prompts& prompts, const QString& description, const QString& location, int line);

// The reporter a command's step runner uses: every trapped failure becomes one report that
// names the handler's location and the failing line.
steps::Reporter reporter(Prompts& prompts, const QString& location);

}  // namespace error_report
