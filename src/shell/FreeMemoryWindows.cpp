/*
 * Asks the C runtime to return unused heap memory to the system.
 */
#include "shell/FreeMemory.h"

#include <malloc.h>

void giveBackFreeMemory() {
    _heapmin();
}
