#pragma once

#include <string>
#include <string_view>

// Where the words go: standard output, or a file that takes the place of the old one only once
// everything has been written (an old file stays as it was when the run fails). The new file is
// written beside the old one and renamed over it, as shell tools do: readers never see half a
// file. It is not forced to disk first; waiting for that would cost more than the whole run.
class WordSink {
public:
    // An empty path is standard output. Throws CliFailure when the file cannot be created.
    explicit WordSink(const std::string& path);
    ~WordSink();
    WordSink(const WordSink&) = delete;
    WordSink& operator=(const WordSink&) = delete;

    // False once the reader has gone away (a closed pipe): the run then ends quietly.
    // Throws CliFailure for any other failed write. Blocks are handed straight on: the caller
    // gathers large ones.
    bool write(std::string_view bytes);
    // Puts the file in place. Throws CliFailure when that fails.
    void finish();

private:
    [[noreturn]] void fail(const std::string& reason) const;

    std::string m_path;         // as given, for messages
    std::string m_target;       // the file the replacement takes the place of
    std::string m_replacement;  // the new file beside it, while it is being written
    int m_fd = 1;  // the replacement, standard output, or a device or pipe named on purpose
    bool m_readerGone = false;
};
