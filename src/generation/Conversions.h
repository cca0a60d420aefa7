#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// Text-to-number conversions shared by the input checks, the generation run and the filters.
namespace conversions {

// A text is a number when the user's locale reads the whole text (spaces around allowed) as a
// finite real number. The empty text, infinities and NaN are not numbers.
bool isNumeric(const QString& text);

// The value of a numeric text under the user's locale; nullopt when the text is not numeric.
std::optional<double> toNumber(const QString& text);

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4); nullopt when the
// result does not fit the type.
std::optional<std::int32_t> toInt32(double value);
std::optional<std::int16_t> toInt16(double value);

// Reads the number at the start of a text: leading blanks skipped, the period as decimal point
// whatever the locale, reading stops at the first character that cannot continue a number.
// A text that does not start with a number gives 0 ("1st" -> 1, "1,000" -> 1, "x" -> 0).
double leadingNumber(const QString& text);

}  // namespace conversions
