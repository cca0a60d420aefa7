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

bool hasVowel(const std::vector<std::string>& phones) {
    return std::any_of(phones.begin(), phones.end(),
                       [](const std::string& phone) { return isVowel(phone); });
}

// Thousandths from 1 to 1000, as written: no sign, no leading zero.
std::optional<int> thousandths(std::string_view text) {
    if (text.empty() || text.size() > 4 || text[0] == '0') return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > 1000) return std::nullopt;
    return value;
}

// How readily a consonant carries a syllable of its own: glides, then liquids, nasals,
// fricatives, and stops and affricates last.
int sonority(std::string_view phone) {
    if (phone == "w" || phone == "y") return 5;
    if (phone == "r" || phone == "l") return 4;
    if (phone == "m" || phone == "n" || phone == "ng") return 3;
    for (const std::string_view fricative : {"f", "v", "th", "dh", "s", "z", "sh", "zh", "hh"})
        if (phone == fricative) return 2;
    return 1;
}

// A guess that no tree gives a vowel: its most sonorous consonant (the first of equals) is
// said as a syllable, as in "hmm" or "brr", and being the word's one syllable it is stressed.
// A glide or an r becomes the vowel it is close to; any other consonant takes a schwa before
// it, as the dictionary writes a syllabic one ("button" t ah0 n).
void giveNucleus(std::vector<std::string>& phones) {
    const auto most = std::max_element(
        phones.begin(), phones.end(),
        [](const std::string& a, const std::string& b) { return sonority(a) < sonority(b); });
    if (*most == "w") {
        *most = "uw1";
    } else if (*most == "y") {
        *most = "iy1";
    } else if (*most == "r") {
        *most = "er1";
    } else {
        phones.insert(most, "ah1");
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
            const std::string_view answer = token.substr(1);
            const std::size_t slash = answer.find('/');
            auto phones = parsePhones(answer.substr(0, slash));
            if (!phones) return std::nullopt;
            node.phones = std::move(*phones);
            if (slash != std::string_view::npos) {
                const std::string_view rest = answer.substr(slash + 1);
                const std::size_t second = rest.find('/');
                if (second == std::string_view::npos || second == 0) return std::nullopt;
                auto vowelPhones = parsePhones(rest.substr(0, second));
                const auto odds = thousandths(rest.substr(second + 1));
                // Only an answer without a vowel has one to fall back on.
                if (!vowelPhones || !hasVowel(*vowelPhones) || !odds || hasVowel(node.phones))
                    return std::nullopt;
                node.vowelPhones = std::move(*vowelPhones);
                node.vowelOdds = *odds;
            }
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
    std::vector<const Node*> answers;
    for (std::size_t i = 0; i < lowerWord.size(); ++i) {
        const Tree& tree = m_trees[static_cast<std::size_t>(lowerWord[i] - 'a')];
        // Every subtree lies after its question, so the walk only goes forward and ends.
        std::size_t at = 0;
        while (tree[at].question) {
            const Node& node = tree[at];
            const bool yes = letterAt(static_cast<std::ptrdiff_t>(i) + node.offset) == node.value;
            at = yes ? at + 1 : node.no;
        }
        answers.push_back(&tree[at]);
    }
    // The likeliest guess with a vowel: each letter's own choice, unless together they hold
    // none; then the one letter whose vowel comes closest to its choice (the first of equals)
    // says it.
    const bool voiced = std::any_of(answers.begin(), answers.end(),
                                    [](const Node* answer) { return hasVowel(answer->phones); });
    std::size_t switched = answers.size();
    int best = 0;
    for (std::size_t i = 0; i < answers.size() && !voiced; ++i) {
        if (answers[i]->vowelOdds > best) {
            best = answers[i]->vowelOdds;
            switched = i;
        }
    }
    std::vector<std::string> phones;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const auto& said = i == switched ? answers[i]->vowelPhones : answers[i]->phones;
        phones.insert(phones.end(), said.begin(), said.end());
    }
    if (!phones.empty() && !hasVowel(phones)) giveNucleus(phones);
    return syllabify(phones);
}

}  // namespace words::sound
