#include "generation/PositionChoice.h"

#include "generation/LocaleNumbers.h"

PositionChoice PositionChoice::fromChoice(const QString& choice) {
    if (choice == QStringLiteral("last")) return last();
    return number(conversions::leadingNumber(choice));
}

QString PositionChoice::refusal(const QString& answer) {
    const auto value = conversions::toNumber(answer);
    if (!value) return QStringLiteral("Must be numeric entry.");
    // Below 1 no word has a letter to test; taking it would fail on every word drawn.
    if (number(*value).value() < 1) return QStringLiteral("Must be greater than zero.");
    return QString();
}

PositionChoice PositionChoice::fromAnswer(const QString& answer) {
    return number(conversions::toNumber(answer).value_or(0));
}
