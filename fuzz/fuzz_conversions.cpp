// Any text through the numeric test, the locale reading, the leading-number reading and the
// whole-number conversions, each checked against a plain reference of its own.
#include "FuzzCheck.h"
#include "generation/LocaleNumbers.h"

#include <QLocale>
#include <QRegularExpression>
#include <QString>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

// Nearest whole number, halves to even, worked out from the floor.
double referenceRound(double value) {
    const double floor = std::floor(value);
    const double rest = value - floor;  // exact: both lie within one unit of each other
    if (rest > 0.5) return floor + 1;
    if (rest < 0.5) return floor;
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

template <typename Int>
void checkRoundingTo(double value, const std::optional<Int>& whole) {
    if (!std::isfinite(value)) {
        FUZZ_CHECK(!whole);
        return;
    }
    const double expected = referenceRound(value);
    const bool fits = expected >= static_cast<double>(std::numeric_limits<Int>::min()) &&
                      expected <= static_cast<double>(std::numeric_limits<Int>::max());
    FUZZ_CHECK(whole.has_value() == fits);
    if (whole) FUZZ_CHECK(static_cast<double>(*whole) == expected);
}

void checkRounding(double value) {
    checkRoundingTo(value, conversions::toInt32(value));
    checkRoundingTo(value, conversions::toInt16(value));
}

// The leading number as a pattern: blanks, a sign, digits with at most one period, and an
// exponent only when it has digits. Its value is read by the C library's own conversion.
double referenceLeadingNumber(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral(
        "^[ \\t\\n\\r]*([+-]?(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)(?:[eE][+-]?[0-9]+)?)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) return 0.0;
    const QByteArray number = match.captured(1).toLatin1();
    const double value = std::strtod(number.constData(), nullptr);
    return std::isfinite(value) ? value : 0.0;
}

bool sameNumber(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

// A finite number the locale writes out reads back as itself, with blanks around it too.
void checkRoundTrip(const QLocale& locale, double value) {
    if (!std::isfinite(value)) return;
    const QString written = locale.toString(value, 'g', QLocale::FloatingPointShortest);
    const auto back = conversions::toNumber(written);
    FUZZ_CHECK(back.has_value());
    FUZZ_CHECK(*back == value);
    FUZZ_CHECK(conversions::toNumber(QStringLiteral("  ") + written + QStringLiteral(" ")) == back);
    // A letter after the number makes the text no number at all.
    FUZZ_CHECK(!conversions::isNumeric(written + QStringLiteral("x")));
}

bool onlyPlainNumberCharacters(const QString& text) {
    for (QChar c : text) {
        if (!QStringLiteral("0123456789.eE+- ").contains(c)) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096) return 0;
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    double raw = 0;
    const bool hasRaw = size >= sizeof raw;
    if (hasRaw) std::memcpy(&raw, data, sizeof raw);

    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)}) {
        QLocale::setDefault(locale);
        const auto number = conversions::toNumber(text);
        FUZZ_CHECK(conversions::isNumeric(text) == number.has_value());
        if (number) {
            FUZZ_CHECK(std::isfinite(*number));
            FUZZ_CHECK(!text.trimmed().isEmpty());
            checkRounding(*number);
            checkRoundTrip(locale, *number);
        }
        if (hasRaw) checkRoundTrip(locale, raw);
        // Where the locale and the leading reading agree on the characters (the C locale, no
        // grouping), a numeric text reads the same both ways.
        if (number && locale == QLocale::c() && onlyPlainNumberCharacters(text) &&
            !text.trimmed().contains(u' ')) {
            FUZZ_CHECK(conversions::leadingNumber(text) == *number);
        }
    }

    const double leading = conversions::leadingNumber(text);
    FUZZ_CHECK(std::isfinite(leading));
    FUZZ_CHECK(sameNumber(leading, referenceLeadingNumber(text)));
    checkRounding(leading);
    if (hasRaw) checkRounding(raw);
    checkRounding(static_cast<double>(size) + 0.5);
    return 0;
}
