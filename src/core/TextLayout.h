#pragma once

#include <string>
#include <string_view>
#include <vector>

// The five layouts of a saved word list. Every file that holds text ends with a line end and no
// separator ever follows the last word. Text is UTF-8 without a byte-order mark.
//
// These pieces are the only implementation of the layouts: the window's save command runs them
// step by step, the command-line program streams through them, build() strings them together.
namespace words::layout {

enum class Layout { MultipleLines, Spaces, Commas, CommaSpaces, Custom, Unknown };

// The window always ends lines with CR LF; the command-line program writes LF unless asked.
enum class LineEnd { CrLf, Lf };

inline constexpr std::string_view kMultipleLines = "Save as multiple lines";
inline constexpr std::string_view kSpaces = "Save as one line separated by spaces";
inline constexpr std::string_view kCommas = "Save as one line separated by commas";
inline constexpr std::string_view kCommaSpaces = "Save as one line separated by comma-spaces";
inline constexpr std::string_view kCustom = "Save as one line separated by x";

// The layout a caption of the layout box names, compared exactly and case-sensitively.
Layout fromCaption(std::string_view caption);

// The bytes between two words of a one-line layout; `custom` is the separator the user typed.
std::string_view separator(Layout layout, std::string_view custom);

constexpr std::string_view lineEnd(LineEnd end) {
    return end == LineEnd::CrLf ? std::string_view("\r\n") : std::string_view("\n");
}

// The pieces below work on any byte buffer with append(), size() and resize(): the window
// fills its own, the command-line program a block it hands on when full.

// One word of a one-line layout and the separator after it.
template <typename Bytes, typename Text>
void appendWord(Bytes& line, const Text& word, const Text& separator) {
    line.append(word);
    line.append(separator);
}

// Takes the separator after the last word off again; an empty line has none.
template <typename Bytes>
void cutSeparator(Bytes& line, std::size_t separatorSize) {
    if (line.size() > 0) line.resize(line.size() - separatorSize);
}

// A line as it goes into the file: its text, then the line end.
template <typename Bytes, typename Text>
void appendLine(Bytes& file, const Text& text, LineEnd end = LineEnd::CrLf) {
    file.append(text);
    file.append(Text(lineEnd(end)));
}

// The whole file for these words. A caption that names no layout gives an empty file.
std::string build(Layout layout, const std::vector<std::string>& words,
                  std::string_view custom = {}, LineEnd end = LineEnd::CrLf);

}  // namespace words::layout
