#include "app/RunningMark.h"

#include <windows.h>

namespace running_mark {

void hold() {
    // Never closed: the handle is the mark, and it must last as long as the process. A second
    // copy of the program opens the same mutex, which marks it just as well.
    CreateMutexW(nullptr, FALSE, kName);
}

}  // namespace running_mark
