#pragma once

#include <QDateTime>
#include <QString>

// Where workbooks wait for the spreadsheet program to open them: a folder of our own in the
// user's cache location, readable by the user alone. The program has read a workbook long
// before the next export prunes it.
namespace export_folder {

// How long a handed-over workbook is kept.
inline constexpr qint64 kKeepSeconds = 60 * 60;

// The folder, created when missing; throws StepFailure when it cannot be made.
QString path();

// Removes the workbooks older than kKeepSeconds at `now`; anything else there stays.
void prune(const QString& folder, const QDateTime& now);

// A new, empty workbook file with a name of its own; throws StepFailure.
QString newFile(const QString& folder);

}  // namespace export_folder
