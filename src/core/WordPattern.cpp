#include "core/WordPattern.h"

#include "core/Unicode.h"

namespace words {

WordPattern::WordPattern(std::string_view pattern) {
    fold(pattern, m_pattern);
    for (char32_t& c : m_pattern) {
        if (c == U'?') c = kOne;
        if (c == U'*') c = kAny;
    }
}

void WordPattern::fold(std::string_view text, std::vector<char32_t>& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            out.push_back(byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte);
            ++i;
            continue;
        }
        out.push_back(unicode::toFolded(unicode::next(text, i)));
    }
}

bool WordPattern::matches(std::string_view text) const {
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

}  // namespace words
