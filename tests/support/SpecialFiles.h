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

// Sets this process's file creation mask, which the processes it starts inherit; restores the
// old mask when it goes out of scope. Windows has no such mask.
class FileCreationMask {
public:
    explicit FileCreationMask(int mask);
    ~FileCreationMask();
    FileCreationMask(const FileCreationMask&) = delete;
    FileCreationMask& operator=(const FileCreationMask&) = delete;

private:
    int m_saved = 0;
};

// A file's permission bits (st_mode & 07777), or -1 when it cannot be read or there are none.
int fileMode(const QString& path);
