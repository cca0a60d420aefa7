#pragma once

#include "core/Conversions.h"

#include <QString>

#include <cstdint>
#include <optional>

// Text-to-number conversions of the window: the numeric test under the user's locale, and the
// core's locale-free ones (core/Conversions.h) for its texts.
namespace conversions {

// A text is a number when the user's locale reads the whole text (spaces around allowed) as a
// finite real number. The empty text, infinities and NaN are not numbers.
bool isNumeric(const QString& text);

// The value of a numeric text under the user's locale; nullopt when the text is not numeric.
std::optional<double> toNumber(const QString& text);

using words::conversions::toInt16;
using words::conversions::toInt32;

// Reads the number at the start of a text (see words::conversions::leadingNumber).
double leadingNumber(const QString& text);

}  // namespace conversions
