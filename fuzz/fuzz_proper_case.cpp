// Any word, as UTF-8 and as raw UTF-16 (lone surrogates included), through the proper case:
// exact against a plain reference for ASCII, and for every other text the same length, the
// blanks untouched, every letter that starts a word upper case and every other letter lower.
#include "FuzzCheck.h"
#include "core/ProperCase.h"
#include "generation/CoreText.h"

#include <QString>

#include <cctype>
#include <cstddef>
#include <cstdint>

namespace {

// Proper case as a run lists a word: the core's, on its UTF-8, made the text of its row.
QString properCase(const QString& word) {
    return FromCore()(words::properCase(word.toStdString()));
}

bool isBlank(char32_t c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == 0;
}

QString asciiReference(const QString& word) {
    QString result;
    bool atStart = true;
    for (QChar c : word) {
        const int ascii = c.unicode();
        result += QChar(atStart ? std::toupper(ascii) : std::tolower(ascii));
        atStart = isBlank(static_cast<char32_t>(ascii));
    }
    return result;
}

bool isAscii(const QString& text) {
    for (QChar c : text) {
        if (c.unicode() >= 128) return false;
    }
    return true;
}

// The code point at i, and how many UTF-16 units it takes.
char32_t codePointAt(const QString& text, qsizetype i, qsizetype& units) {
    units = 1;
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
        units = 2;
        return QChar::surrogateToUcs4(text[i], text[i + 1]);
    }
    return text[i].unicode();
}

void check(const QString& given) {
    // A run's words are UTF-8: a surrogate without its other half never reaches one.
    const QString word = FromCore()(given.toStdString());
    const QString result = properCase(word);
    FUZZ_CHECK(result.size() == word.size());
    if (isAscii(word)) FUZZ_CHECK(result == asciiReference(word));
    bool atStart = true;
    for (qsizetype i = 0; i < word.size();) {
        qsizetype units = 0;
        const char32_t before = codePointAt(word, i, units);
        qsizetype resultUnits = 0;
        const char32_t after = codePointAt(result, i, resultUnits);
        FUZZ_CHECK(units == resultUnits);
        // A character keeps its letter, only its case may change.
        FUZZ_CHECK(QChar::toLower(after) == QChar::toLower(before) ||
                   QChar::toUpper(after) == QChar::toUpper(before));
        if (isBlank(before)) FUZZ_CHECK(after == before);
        if (atStart) {
            FUZZ_CHECK(QChar::toUpper(after) == after);
        } else {
            FUZZ_CHECK(QChar::toLower(after) == after);
        }
        atStart = isBlank(before);
        i += units;
    }
    // Applying it twice changes nothing more.
    FUZZ_CHECK(properCase(result) == result);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096) return 0;
    check(QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    // Taken unit by unit, unlike fromUtf16(), which would read a byte-order mark.
    check(QString(reinterpret_cast<const QChar*>(data), static_cast<qsizetype>(size / 2)));
    return 0;
}
