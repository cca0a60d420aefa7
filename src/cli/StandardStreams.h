#pragma once

// Makes standard output carry the words' bytes exactly as the program writes them, on every
// system, and a closed pipe end a run quietly. One definition per platform, chosen by the build.
void prepareStandardStreams();
