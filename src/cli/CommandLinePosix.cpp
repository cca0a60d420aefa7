#include "cli/CommandLine.h"

// The system hands the bytes over as typed: UTF-8 wherever the words are.
CommandLine::CommandLine(int argc, char** argv) : m_texts(argv, argv + argc) {
    point();
}
