#pragma once

#include <QString>

#include <optional>

// What the two number fields say when the user leaves them with an entry they refuse. Neither
// check changes the entry: the text stays as typed, and so does its stored copy.
namespace input_checks {

inline const QString kNotNumeric = QStringLiteral("Must be numeric entry.");
inline const QString kNotPositive = QStringLiteral("Must be greater than zero.");

// The word count only has to be a number here; its range is checked when a run starts.
std::optional<QString> refuseCount(const QString& text);

// The word length must be a number whose leading number is at least 1.
std::optional<QString> refuseLength(const QString& text);

}  // namespace input_checks
