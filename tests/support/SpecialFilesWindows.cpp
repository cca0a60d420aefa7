#include "SpecialFiles.h"

bool makeFifo(const QString&) {
    return false;
}

// No per-process file size limit on Windows.
FileSizeLimit::FileSizeLimit(long long) {}

FileSizeLimit::~FileSizeLimit() = default;

// No file creation mask and no permission bits on Windows.
FileCreationMask::FileCreationMask(int) {}

FileCreationMask::~FileCreationMask() = default;

int fileMode(const QString&) {
    return -1;
}
