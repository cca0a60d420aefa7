#pragma once

#include <QString>

// Questions about files in the application folder; none of them ever fails.

// True when the path names an existing file. An empty path, a missing file or folder, and a
// path ending in a separator (which names no file) answer false. Attributes are not looked at.
bool fileExists(const QString& path);

// True only for an ordinary, visible file: a folder, a hidden file or a system entry (a device,
// a socket, a broken link) counts as absent, as the optional files the program reads do.
bool ordinaryFileExists(const QString& path);

// The name of the first ordinary, visible file in a folder, in the order the file system lists
// them (unsorted); empty when the folder is missing or holds none.
QString firstOrdinaryFile(const QString& folder);
