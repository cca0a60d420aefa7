/*
 * Turns a caption into a Layout and joins words into file text by that layout. build() writes
 * every word on a line of its own, or joins all of them on one line with the layout's separator,
 * or the caller's own text for Custom.
 */
#include "core/TextLayout.h"

namespace words::layout {

Layout fromCaption(std::string_view caption) {
    if (caption == kMultipleLines) return Layout::MultipleLines;
    if (caption == kSpaces) return Layout::Spaces;
    if (caption == kCommas) return Layout::Commas;
    if (caption == kCommaSpaces) return Layout::CommaSpaces;
    if (caption == kCustom) return Layout::Custom;
    return Layout::Unknown;
}

// MultipleLines and Unknown have no separator and get an empty view.
std::string_view separator(Layout layout, std::string_view custom) {
    switch (layout) {
        case Layout::Spaces:
            return " ";
        case Layout::Commas:
            return ",";
        case Layout::CommaSpaces:
            return ", ";
        case Layout::Custom:
            return custom;
        case Layout::MultipleLines:
        case Layout::Unknown:
            break;
    }
    return {};
}

std::string build(Layout layout, const std::vector<std::string>& words, std::string_view custom,
                  LineEnd end) {
    std::string file;
    // An unknown caption yields an empty text rather than a guess.
    if (layout == Layout::Unknown) return file;
    if (layout == Layout::MultipleLines) {
        for (const std::string& word : words) appendLine(file, word, end);
        return file;
    }
    // The separator is copied into a string so that its length can be passed to cutSeparator().
    const std::string between(separator(layout, custom));
    std::string line;
    for (const std::string& word : words) appendWord(line, word, between);
    cutSeparator(line, between.size());
    // The joined line gets one line end of the kind requested, as each word does in the
    // MultipleLines case.
    appendLine(file, line, end);
    return file;
}

}  // namespace words::layout
