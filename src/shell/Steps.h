#pragma once

#include <QString>

#include <functional>
#include <vector>

// Runs a command handler written as a table of numbered steps. The numbers are what the user
// sees in the error report, and each step says where the handler goes on after it failed, so
// a handler's table reads like its description.
namespace steps {

// Where an action goes next: a line number of the same table, or one of these.
inline constexpr int kNext = 0;  // the step after this one in table order
inline constexpr int kEnd = -1;  // the handler returns

struct Step {
    int line;
    std::function<int()> action;  // returns kNext, kEnd or the line to go to
    int afterFailure;             // kNext, kEnd or a line
};

// Shows a trapped failure: the description, the handler's location text and the line.
using Reporter = std::function<void(const QString& description, int line)>;

class Runner {
public:
    Runner(std::vector<Step> table, Reporter reporter);

    // Runs from the given line (the first step by default) until a step ends the handler or
    // the table runs out.
    void run(int startLine = kNext);

private:
    int indexOf(int line) const;
    int resolve(int target, int currentIndex) const;

    std::vector<Step> m_table;
    std::vector<int> m_indexByLine;  // line -> table index, for constant-time jumps
    Reporter m_report;
};

}  // namespace steps
