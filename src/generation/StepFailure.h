#pragma once

#include <QString>

#include <stdexcept>

// A failing step of a command: carries the failing component's own description (SQLite's
// message, the system's file error, ...), which the error report shows the user verbatim.
class StepFailure : public std::runtime_error {
public:
    explicit StepFailure(const QString& description)
        : std::runtime_error(description.toStdString()), m_description(description) {}
    const QString& description() const { return m_description; }

private:
    QString m_description;
};
