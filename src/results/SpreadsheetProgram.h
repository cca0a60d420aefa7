#pragma once

#include <QString>
#include <QStringList>

// The desktop's spreadsheet program: LibreOffice's `soffice` unless TAMBREL_SPREADSHEET names
// another program (a path, or a name looked up on the PATH); TAMBREL_SPREADSHEET_ARGS adds
// arguments for it when it has to be started, e.g. a private user profile.
namespace spreadsheet_program {

inline const QString kMissing =
    QStringLiteral("No spreadsheet application found: install LibreOffice Calc.");

// The program's absolute path, or "" when there is none to start.
QString find();

// The extra arguments, split as a shell would.
QStringList arguments();

}  // namespace spreadsheet_program
