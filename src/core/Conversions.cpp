#include "core/Conversions.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace words::conversions {

namespace {

template <typename Int>
std::optional<Int> roundedTo(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    // nearbyint uses the default rounding mode, round-half-to-even.
    const double whole = std::nearbyint(value);
    if (whole < static_cast<double>(std::numeric_limits<Int>::min()) ||
        whole > static_cast<double>(std::numeric_limits<Int>::max())) {
        return std::nullopt;
    }
    return static_cast<Int>(whole);
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::optional<std::int32_t> toInt32(double value) {
    return roundedTo<std::int32_t>(value);
}

std::optional<std::int16_t> toInt16(double value) {
    return roundedTo<std::int16_t>(value);
}

double leadingNumber(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && isBlank(text[i])) ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const std::size_t unsignedStart = i;
    const std::size_t digitsStart = i;
    while (i < n && isDigit(text[i])) ++i;
    bool anyDigit = i > digitsStart;
    if (i < n && text[i] == '.') {
        const std::size_t fractionStart = ++i;
        while (i < n && isDigit(text[i])) ++i;
        anyDigit = anyDigit || i > fractionStart;
    }
    if (!anyDigit) return 0.0;
    std::size_t end = i;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < n && (text[j] == '+' || text[j] == '-')) ++j;
        const std::size_t exponentStart = j;
        while (j < n && isDigit(text[j])) ++j;
        if (j > exponentStart) end = j;
    }
    // from_chars reads the C form whatever the locale; it takes no plus sign of its own.
    double value = 0;
    const auto result = std::from_chars(text.data() + unsignedStart, text.data() + end, value);
    // Out of range either way (too large, or too small to hold) reads as no number.
    if (result.ec != std::errc()) return 0.0;
    if (negative) value = -value;
    return std::isfinite(value) ? value : 0.0;
}

}  // namespace words::conversions
