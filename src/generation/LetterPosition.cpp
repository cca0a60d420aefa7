#include "generation/LetterPosition.h"

#include "generation/Conversions.h"

#include <cmath>

LetterPosition LetterPosition::number(double value) {
    // NaN names no letter; it would otherwise slip past every comparison in in().
    if (std::isnan(value)) return LetterPosition(false, 0);
    // nearbyint rounds in the default mode, halves to even.
    return LetterPosition(false, std::nearbyint(value));
}

LetterPosition LetterPosition::fromChoice(const QString& choice) {
    if (choice == QStringLiteral("last")) return last();
    return number(conversions::leadingNumber(choice));
}

QString LetterPosition::refusal(const QString& answer) {
    const auto value = conversions::toNumber(answer);
    if (!value) return QStringLiteral("Must be numeric entry.");
    // Below 1 no word has a letter to test; taking it would fail on every word drawn.
    if (number(*value).value() < 1) return QStringLiteral("Must be greater than zero.");
    return QString();
}

LetterPosition LetterPosition::fromAnswer(const QString& answer) {
    return number(conversions::toNumber(answer).value_or(0));
}

qsizetype LetterPosition::in(qsizetype length) const {
    if (m_last || m_value > static_cast<double>(length)) return length;
    if (m_value < 1) return 0;
    return static_cast<qsizetype>(m_value);
}
