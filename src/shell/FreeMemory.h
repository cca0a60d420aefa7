#pragma once

// A run of 99,999 words leaves megabytes of freed blocks behind (the query's result, the rows
// as they grew, the list's old layout). The C library keeps freed memory for the next
// allocation, so the program would stay at its largest until it ends; this hands the freed
// pages back to the system. A few milliseconds at most, so it belongs at the end of a run, not
// inside one.
void giveBackFreeMemory();
