#include "SpecialFiles.h"

bool makeFifo(const QString&) {
    return false;
}

// No per-process file size limit on Windows.
FileSizeLimit::FileSizeLimit(long long) {}

FileSizeLimit::~FileSizeLimit() = default;
