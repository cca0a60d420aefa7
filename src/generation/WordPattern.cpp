#include "generation/WordPattern.h"

#include <QChar>

WordPattern::WordPattern(QStringView pattern) {
    fold(pattern, m_pattern);
    for (char32_t& c : m_pattern) {
        if (c == U'?') c = kOne;
        if (c == U'*') c = kAny;
    }
}

void WordPattern::fold(QStringView text, std::vector<char32_t>& out) {
    out.clear();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = text[i].unicode();
        if (c < 0x80) {
            out.push_back(c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c);
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < n && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i].unicode(), text[i + 1].unicode());
            ++i;
        }
        out.push_back(QChar::toCaseFolded(c));
    }
}

bool WordPattern::matches(QStringView text) const {
    fold(text, m_word);
    const std::size_t n = m_word.size(), m = m_pattern.size();
    std::size_t i = 0, j = 0;
    // The last star seen and the first word character it has not yet swallowed.
    std::size_t star = m, resume = 0;
    while (i < n) {
        if (j < m && (m_pattern[j] == kOne || m_pattern[j] == m_word[i])) {
            ++i;
            ++j;
        } else if (j < m && m_pattern[j] == kAny) {
            star = j++;
            resume = i;
        } else if (star < m) {
            // The star takes one more character and the rest of the pattern starts over after
            // it: an earlier star never needs to take more, since this one can take it instead.
            j = star + 1;
            i = ++resume;
        } else {
            return false;
        }
    }
    while (j < m && m_pattern[j] == kAny) ++j;
    return j == m;
}
