/*
 * Parses option values for the theme readers: digitsValue turns text into a number, and
 * wholeNumber adds a usage error naming the option.
 */
#include "cli/OptionValues.h"

#include "cli/CliOptions.h"

#include <charconv>

namespace cli_options {

void usage(const std::string& message) {
    throw CliFailure{CliFailure::Usage, message};
}

namespace {

bool isAsciiBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

}  // namespace

std::optional<std::uint64_t> digitsValue(const std::string& text) {
    std::size_t end = text.size();
    while (end > 0 && isAsciiBlank(text[end - 1])) --end;
    // Only trailing blanks are trimmed and the first character must be a digit, so "12 " gives 12
    // while " 12" and "+12" give nothing.
    if (end == 0 || text[0] < '0' || text[0] > '9') return std::nullopt;
    std::uint64_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + end, value);
    // from_chars must reach the trimmed end; a value too large for 64 bits fails as well.
    if (result.ec != std::errc() || result.ptr != text.data() + end) return std::nullopt;
    return value;
}

std::uint64_t wholeNumber(const Values& values, int code) {
    const std::string text = values.value(code);
    const auto value = digitsValue(text);
    if (!value) usage("--" + nameOf(code) + ": '" + text + "' is not a whole number from 0 up");
    return *value;
}

}  // namespace cli_options
