#pragma once

// While Tambrel.exe runs it holds a mark that its installer and uninstaller look for before they
// touch a file: Windows will not remove or replace the files of a running program, and an
// uninstall that removed half of them would leave the rest with nothing to remove them. The
// mark is a named mutex in the user's session, the way Windows installers find a running
// program; the system lets go of it when the process ends, however it ends.
namespace running_mark {

// The installer's script (packaging/windows/tambrel.nsi) names the same mutex.
inline constexpr wchar_t kName[] = L"Local\\Quorvane.Tambrel.Running";

// Takes the mark for the rest of the process. Only the window's program calls it.
void hold();

}  // namespace running_mark
