#include "LetterToSound.h"

#include "Pronunciation.h"

#include <algorithm>
#include <utility>

namespace words::sound {

namespace {

bool isLetter(char c) {
    return c >= 'a' && c <= 'z';
}

// A phone as an answer may hold: a consonant, or a vowel with its stress digit (a bare vowel
// would leave its syllable's stress unknown).
bool isAnswerPhone(std::string_view phone) {
    return isConsonant(phone) || (isVowel(phone) && phone.size() == 3);
}

std::optional<std::vector<std::string>> parsePhones(std::string_view text) {
    std::vector<std::string> phones;
    if (text.empty()) return phones;
    std::size_t start = 0;
    while (true) {
        const std::size_t dash = text.find('-', start);
        const std::string_view part = text.substr(start, dash - start);
        if (!isAnswerPhone(part)) return std::nullopt;
        phones.emplace_back(part);
        if (dash == std::string_view::npos) return phones;
        start = dash + 1;
    }
}

}  // namespace

std::optional<LetterToSound::Tree> LetterToSound::parseTree(std::string_view tokens) {
    Tree tree;
    // Questions still waiting for a subtree, and whether it is the no subtree they wait for.
    std::vector<std::pair<std::size_t, bool>> open;
    std::size_t pos = 0;
    while (pos < tokens.size()) {
        if (tokens[pos] != ' ') return std::nullopt;
        ++pos;
        const std::size_t end = std::min(tokens.find(' ', pos), tokens.size());
        const std::string_view token = tokens.substr(pos, end - pos);
        pos = end;
        if (!tree.empty() && open.empty()) return std::nullopt;  // past the end of the tree

        const std::size_t index = tree.size();
        if (!open.empty()) {
            auto& [parent, wantsNo] = open.back();
            if (wantsNo) {
                tree[parent].no = index;
                open.pop_back();
            } else {
                wantsNo = true;  // this token is the yes subtree, which always comes next
            }
        }
        Node node;
        if (token.size() == 3 && token[0] == '?') {
            if (token[1] < 'a' || token[1] > 'g') return std::nullopt;
            const char value = token[2];
            if (!isLetter(value) && value != '#' && value != '0') return std::nullopt;
            node.question = true;
            node.offset = token[1] - 'd';
            node.value = value;
            open.emplace_back(index, false);
        } else if (!token.empty() && token[0] == '=') {
            auto phones = parsePhones(token.substr(1));
            if (!phones) return std::nullopt;
            node.phones = std::move(*phones);
        } else {
            return std::nullopt;
        }
        tree.push_back(std::move(node));
    }
    if (tree.empty() || !open.empty()) return std::nullopt;
    return tree;
}

std::optional<LetterToSound> LetterToSound::fromCompact(std::string_view text) {
    LetterToSound rules;
    std::array<bool, 26> seen{};
    bool ended = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t newline = text.find('\n', pos);
        if (newline == std::string_view::npos) return std::nullopt;  // cut inside a line
        const std::string_view line = text.substr(pos, newline - pos);
        pos = newline + 1;
        if (ended) return std::nullopt;
        if (!line.empty() && line[0] == '#') continue;
        if (line == "end") {
            ended = true;
            continue;
        }
        if (line.size() < 2 || !isLetter(line[0]) || line[1] != ' ') return std::nullopt;
        const auto letter = static_cast<std::size_t>(line[0] - 'a');
        if (seen[letter]) return std::nullopt;
        seen[letter] = true;
        auto tree = parseTree(line.substr(1));
        if (!tree) return std::nullopt;
        rules.m_trees[letter] = std::move(*tree);
    }
    if (!ended) return std::nullopt;
    return rules;
}

std::string LetterToSound::pronounce(std::string_view lowerWord) const {
    if (lowerWord.empty()) return {};
    for (const char c : lowerWord) {
        if (!isLetter(c) || m_trees[static_cast<std::size_t>(c - 'a')].empty()) return {};
    }
    const auto letterAt = [&](std::ptrdiff_t place) -> char {
        const auto length = static_cast<std::ptrdiff_t>(lowerWord.size());
        if (place == -1 || place == length) return '#';
        if (place < -1 || place > length) return '0';
        return lowerWord[static_cast<std::size_t>(place)];
    };
    std::vector<std::string> phones;
    for (std::size_t i = 0; i < lowerWord.size(); ++i) {
        const Tree& tree = m_trees[static_cast<std::size_t>(lowerWord[i] - 'a')];
        // Every subtree lies after its question, so the walk only goes forward and ends.
        std::size_t at = 0;
        while (tree[at].question) {
            const Node& node = tree[at];
            const bool yes = letterAt(static_cast<std::ptrdiff_t>(i) + node.offset) == node.value;
            at = yes ? at + 1 : node.no;
        }
        phones.insert(phones.end(), tree[at].phones.begin(), tree[at].phones.end());
    }
    return syllabify(phones);
}

}  // namespace words::sound
