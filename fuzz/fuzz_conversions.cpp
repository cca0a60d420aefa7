// Any text through the numeric test, the locale reading, the leading-number reading and the
// whole-number conversions.
#include "FuzzCheck.h"
#include "generation/Conversions.h"

#include <QLocale>
#include <QString>

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

void checkRounding(double value) {
    if (const auto whole = conversions::toInt32(value)) {
        const double distance = std::fabs(static_cast<double>(*whole) - value);
        FUZZ_CHECK(distance <= 0.5);
        // Halves go to the even neighbour.
        if (distance == 0.5) FUZZ_CHECK(*whole % 2 == 0);
    } else {
        FUZZ_CHECK(!std::isfinite(value) || std::fabs(value) > 2147483647.0);
    }
    if (const auto small = conversions::toInt16(value)) {
        FUZZ_CHECK(std::fabs(static_cast<double>(*small) - value) <= 0.5);
    } else {
        FUZZ_CHECK(!std::isfinite(value) || std::fabs(value) > 32767.0);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096) return 0;
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)}) {
        QLocale::setDefault(locale);
        const auto number = conversions::toNumber(text);
        FUZZ_CHECK(conversions::isNumeric(text) == number.has_value());
        if (number) {
            FUZZ_CHECK(std::isfinite(*number));
            FUZZ_CHECK(!text.trimmed().isEmpty());
            checkRounding(*number);
        }
    }
    const double leading = conversions::leadingNumber(text);
    FUZZ_CHECK(std::isfinite(leading));
    checkRounding(leading);
    // Reference: a text of plain ASCII digits reads as itself.
    bool digitsOnly = !text.isEmpty() && text.size() < 15;
    for (QChar c : text) digitsOnly = digitsOnly && c >= u'0' && c <= u'9';
    if (digitsOnly) FUZZ_CHECK(leading == text.toDouble());
    checkRounding(static_cast<double>(size) + 0.5);
    return 0;
}
