#include "generation/ProperCase.h"

namespace {
bool startsWord(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r' ||
           c == QChar(0);
}
}  // namespace

QString properCase(const QString& word) {
    QString result = word.toLower();
    bool atStart = true;
    for (qsizetype i = 0; i < result.size(); ++i) {
        const QChar c = result[i];
        // Surrogate pairs are left as lower-cased; the word list holds none that case-map.
        if (atStart && !c.isSurrogate()) result[i] = c.toUpper();
        atStart = startsWord(c);
    }
    return result;
}
