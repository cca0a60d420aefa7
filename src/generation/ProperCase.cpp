#include "generation/ProperCase.h"

namespace {

bool startsWord(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\v' || c == U'\f' || c == U'\r' ||
           c == 0;
}

}  // namespace

QString properCase(const QString& word) {
    // Character by character with the one-to-one case mappings, so the word keeps its length
    // (a dotted capital I does not grow a combining dot) and letters beyond the first plane are
    // cased too.
    QString result = word;
    bool atStart = true;
    for (qsizetype i = 0; i < result.size();) {
        qsizetype units = 1;
        char32_t c = result[i].unicode();
        if (result[i].isHighSurrogate() && i + 1 < result.size() &&
            result[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(result[i], result[i + 1]);
            units = 2;
        }
        const char32_t cased = atStart ? QChar::toUpper(c) : QChar::toLower(c);
        // A mapping that would change the number of UTF-16 units is left alone.
        if (QChar::requiresSurrogates(cased) == (units == 2)) {
            if (units == 2) {
                result[i] = QChar(QChar::highSurrogate(cased));
                result[i + 1] = QChar(QChar::lowSurrogate(cased));
            } else {
                result[i] = QChar(cased);
            }
        }
        atStart = startsWord(c);
        i += units;
    }
    return result;
}
