#pragma once

#include <QStringList>

// The fixed item lists of the three combo boxes; a stored setting keeps the index.
namespace item_lists {

inline QStringList saveLayouts() {
    return {QStringLiteral("Save as multiple lines"),
            QStringLiteral("Save as one line separated by spaces"),
            QStringLiteral("Save as one line separated by commas"),
            QStringLiteral("Save as one line separated by comma-spaces"),
            QStringLiteral("Save as one line separated by x")};
}

inline QStringList letterPositions() {
    // "4rd" is the designed caption of the fourth item.
    return {QStringLiteral("1st"), QStringLiteral("2nd"), QStringLiteral("3rd"),
            QStringLiteral("4rd"), QStringLiteral("x"),   QStringLiteral("last")};
}

inline QStringList letterClasses() {
    QStringList items = {QStringLiteral("[vowel]"), QStringLiteral("[consonant]")};
    for (char c = 'a'; c <= 'z'; ++c) items.append(QString(QLatin1Char(c)));
    return items;
}

}  // namespace item_lists
