/*
 * Locale-bound checks for texts the user types, plus a bridge to the core's locale-free
 * leading-number reader.
 */
#include "generation/LocaleNumbers.h"

#include <QLocale>

#include <cmath>

namespace conversions {

// Trimming first lets " 3 " pass. The finite check rejects texts that parse as infinity or NaN.
std::optional<double> toNumber(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    bool ok = false;
    const double value = QLocale().toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

bool isNumeric(const QString& text) {
    return toNumber(text).has_value();
}

double leadingNumber(const QString& text) {
    return words::conversions::leadingNumber(text.toStdString());
}

}  // namespace conversions
