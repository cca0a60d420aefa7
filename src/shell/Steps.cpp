/*
 * Runs a table of numbered steps, following each action's returned target; a thrown failure is
 * reported with the step's line, and the run goes on at that step's afterFailure target. The
 * constructor builds a map from line to table index, and run moves an index through the table
 * until it passes the end.
 */
#include "shell/Steps.h"

#include "generation/StepFailure.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace steps {

Runner::Runner(std::vector<Step> table, Reporter reporter)
    : m_table(std::move(table)), m_report(std::move(reporter)) {
    int highest = 0;
    for (const Step& step : m_table) highest = std::max(highest, step.line);
    m_indexByLine.assign(static_cast<std::size_t>(highest) + 1, -1);
    for (std::size_t i = 0; i < m_table.size(); ++i) {
        // Lines must stay apart from kNext (0) and kEnd (-1); a duplicate line maps to the later
        // step.
        if (m_table[i].line <= 0) throw std::logic_error("step lines must be positive");
        m_indexByLine[static_cast<std::size_t>(m_table[i].line)] = static_cast<int>(i);
    }
}

int Runner::indexOf(int line) const {
    if (line < 0 || static_cast<std::size_t>(line) >= m_indexByLine.size() ||
        m_indexByLine[static_cast<std::size_t>(line)] < 0) {
        // A jump to a line the table lacks is a programming error, never a user's.
        throw std::logic_error("jump to a line that has no step");
    }
    return m_indexByLine[static_cast<std::size_t>(line)];
}

int Runner::resolve(int target, int currentIndex) const {
    // kEnd resolves to the table size, which ends run's loop.
    if (target == kEnd) return static_cast<int>(m_table.size());
    if (target == kNext) return currentIndex + 1;
    return indexOf(target);
}

void Runner::run(int startLine) {
    int index = startLine == kNext ? 0 : indexOf(startLine);
    const int size = static_cast<int>(m_table.size());
    while (index < size) {
        const Step& step = m_table[static_cast<std::size_t>(index)];
        int target;
        try {
            target = step.action();
        } catch (const StepFailure& failure) {
            m_report(failure.description(), step.line);
            target = step.afterFailure;
        } catch (const std::exception& failure) {
            m_report(QString::fromLocal8Bit(failure.what()), step.line);
            target = step.afterFailure;
        }
        index = resolve(target, index);
    }
}

}  // namespace steps
