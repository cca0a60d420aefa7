#pragma once

#include <cstddef>
#include <string>

// What WordSink needs of the system: raw descriptors, the rules for names that stand for
// something already open, and a file put in another's place in one step. Paths are UTF-8. One
// definition per platform, chosen by the build.
namespace descriptors {

// Straight to the system, without a library buffer in between; -1 with errno on failure.
long long write(int fd, const char* data, std::size_t size);
// Opens an existing file or device for appending, in binary; -1 with errno on failure.
int openInPlace(const std::string& path);
// -1 with errno when what was written may not have reached the file.
int close(int fd);
// Names that stand for something already open or for a device (/dev/stdout, /proc/self/fd/1,
// NUL, CON): they are written in place, after what they hold, since replacing or emptying them
// would lose what the shell already wrote there.
bool writtenInPlace(const std::string& path);
// The file a new one replaces: `path` made absolute, a link followed to the file it points to,
// so that the link stays.
std::string replacedFile(const std::string& path);
// Creates a new, empty file in `target`'s folder, with the permissions `target` has, or else
// those a new file gets, and names it in `created`; -1 with errno on failure.
int createBeside(const std::string& target, std::string& created);
// Puts the closed file `from` in the place of `to` in one step: the system's reason when that
// fails, "" otherwise.
std::string replace(const std::string& from, const std::string& to);
void remove(const std::string& path);

}  // namespace descriptors
