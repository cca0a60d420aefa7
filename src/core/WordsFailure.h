#pragma once

#include <stdexcept>
#include <string>

// A failure of the word core: carries the failing component's own description (SQLite's
// message, the system's reason), which the window's error report and the command line's
// message show verbatim.
namespace words {

class WordsFailure : public std::runtime_error {
public:
    explicit WordsFailure(const std::string& description) : std::runtime_error(description) {}
    std::string description() const { return what(); }
};

}  // namespace words
