#pragma once

#include <string>
#include <vector>

// The program's arguments as UTF-8, whatever the system hands main(): Windows gives main() the
// words in the user's code page, where a letter outside it is lost. One definition of the
// constructor per platform, chosen by the build.
class CommandLine {
public:
    CommandLine(int argc, char** argv);
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;

    int count() const { return static_cast<int>(m_texts.size()); }
    // For getopt_long, which may reorder them: argv's shape, ending in a null.
    char** values() { return m_values.data(); }

private:
    std::vector<std::string> m_texts;
    std::vector<char*> m_values;
    void point();
};
