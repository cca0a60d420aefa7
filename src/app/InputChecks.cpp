#include "app/InputChecks.h"

#include "generation/LocaleNumbers.h"

namespace input_checks {

std::optional<QString> refuseCount(const QString& text) {
    if (!conversions::isNumeric(text)) return kNotNumeric;
    return std::nullopt;
}

std::optional<QString> refuseLength(const QString& text) {
    if (!conversions::isNumeric(text)) return kNotNumeric;
    // The size comparison reads the text as the run does: a leading number, the period as the
    // decimal point, so "1,5" under a comma locale counts as 1, not 1.5.
    if (conversions::leadingNumber(text) < 1) return kNotPositive;
    return std::nullopt;
}

}  // namespace input_checks
