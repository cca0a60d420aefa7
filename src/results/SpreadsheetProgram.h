#pragma once

#include <QString>
#include <QStringList>

// The desktop's spreadsheet program, started to show a workbook file as a new, untitled
// workbook. LibreOffice's `soffice` unless TAMBREL_SPREADSHEET names another program (a path,
// or a name looked up on the PATH); TAMBREL_SPREADSHEET_ARGS adds arguments in front of ours,
// e.g. a private user profile.
namespace spreadsheet_program {

inline const QString kMissing =
    QStringLiteral("No spreadsheet application found: install LibreOffice Calc.");

// The program's absolute path, or "" when there is none to start.
QString find();

// `--calc -n FILE` after the extra arguments: -n opens the file as a template, so the user
// gets an unsaved "Untitled" workbook and our file is neither locked nor changed.
QStringList arguments(const QString& file);

// Starts the program on the file and returns without waiting for it; throws StepFailure when
// it cannot be started.
void open(const QString& program, const QString& file);

}  // namespace spreadsheet_program
