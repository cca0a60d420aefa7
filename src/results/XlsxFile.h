#pragma once

#include <QString>

class SheetContents;

// Writes a sheet as a one-sheet .xlsx workbook. Every cell is stored as a string, so a text
// such as "=1+1" stays text when the workbook opens. Throws StepFailure when it cannot.
namespace xlsx_file {

// The limits of the file format; cells past them cannot be written.
inline constexpr int kMaxRows = 1048576;
inline constexpr int kMaxColumns = 16384;
inline constexpr int kMaxTextLength = 32767;

void write(const SheetContents& sheet, const QString& path);

}  // namespace xlsx_file
