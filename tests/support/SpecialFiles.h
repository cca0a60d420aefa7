#pragma once

#include <QString>

// Files and limits only POSIX systems have. The tests that use them skip first elsewhere
// (TAMBREL_POSIX is false), so the Windows side is never reached.

// A named pipe at `path`; false when none could be made.
bool makeFifo(const QString& path);

// Lowers the largest file this process may write, so writes fail even for root; restores the
// limit when it goes out of scope.
class FileSizeLimit {
public:
    explicit FileSizeLimit(long long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    unsigned long long m_savedCurrent = 0;
    unsigned long long m_savedMaximum = 0;
    void (*m_oldHandler)(int) = nullptr;
};
