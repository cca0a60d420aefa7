#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Text-to-number conversions that do not depend on the user's locale.
namespace words::conversions {

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4); nullopt when the
// result does not fit the type.
std::optional<std::int32_t> toInt32(double value);
std::optional<std::int16_t> toInt16(double value);

// Reads the number at the start of a text: leading blanks skipped, the period as decimal point
// whatever the locale, reading stops at the first character that cannot continue a number.
// A text that does not start with a number gives 0 ("1st" -> 1, "1,000" -> 1, "x" -> 0).
double leadingNumber(std::string_view text);

}  // namespace words::conversions
