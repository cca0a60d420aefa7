#include "generation/Conversions.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace conversions {

namespace {

// The range check runs after rounding. For int32, 2147483647.4 rounds to 2147483647 and fits,
// while 2147483647.6 rounds to 2147483648 and gives nullopt.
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

// Only these four characters count as leading blanks, so other Unicode spaces stop the scan and
// give 0.
bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

}  // namespace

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

std::optional<std::int32_t> toInt32(double value) {
    return roundedTo<std::int32_t>(value);
}

std::optional<std::int16_t> toInt16(double value) {
    return roundedTo<std::int16_t>(value);
}

// Digits must be ASCII, because isDigit alone would also accept other scripts' digits. "-.5x"
// reads as -0.5. "1e" and "1e+" keep only "1", since an exponent counts only when a digit follows
// it.
double leadingNumber(const QString& text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && isBlank(text[i])) ++i;
    const qsizetype start = i;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) ++i;
    const qsizetype digitsStart = i;
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) ++i;
    bool anyDigit = i > digitsStart;
    if (i < n && text[i] == u'.') {
        const qsizetype fractionStart = ++i;
        while (i < n && text[i].isDigit() && text[i].unicode() < 128) ++i;
        anyDigit = anyDigit || i > fractionStart;
    }
    if (!anyDigit) return 0.0;
    qsizetype end = i;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == u'+' || text[j] == u'-')) ++j;
        const qsizetype exponentStart = j;
        while (j < n && text[j].isDigit() && text[j].unicode() < 128) ++j;
        if (j > exponentStart) end = j;
    }
    // A magnitude too large for a double, such as "1e999", parses to infinity and so comes out as
    // 0.
    const double value = text.mid(start, end - start).toDouble();
    return std::isfinite(value) ? value : 0.0;
}

}  // namespace conversions
