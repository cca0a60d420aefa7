#include "LetterSoundRules.h"

#include "core/LetterToSound.h"
#include "core/Pronunciation.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace {

struct Sexp {
    bool list = false;
    std::string atom;
    std::vector<Sexp> items;
};

bool isDelimiter(char c) {
    return c == '(' || c == ')' || c == '\'' || c == ';' || c == '"' || c == ' ' || c == '\t' ||
           c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Every top-level form of the file, 'X read as (quote X). Built with a stack of open lists
// rather than by recursion, so no nesting overflows it.
std::optional<std::vector<Sexp>> readAll(std::string_view text) {
    std::vector<Sexp> top;
    std::vector<Sexp> open;               // the lists begun and not yet closed
    std::vector<std::size_t> quotesOpen;  // how many quotes wait for each open list's next item
    std::size_t topQuotes = 0;
    const auto add = [&](Sexp item) {
        std::size_t& quotes = open.empty() ? topQuotes : quotesOpen.back();
        for (; quotes > 0; --quotes) {
            Sexp quoted{true, {}, {}};
            quoted.items.push_back(Sexp{false, "quote", {}});
            quoted.items.push_back(std::move(item));
            item = std::move(quoted);
        }
        (open.empty() ? top : open.back().items).push_back(std::move(item));
    };
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == ';') {
            while (i < text.size() && text[i] != '\n') ++i;
        } else if (c == '(') {
            open.push_back(Sexp{true, {}, {}});
            quotesOpen.push_back(0);
            ++i;
        } else if (c == ')') {
            if (open.empty() || quotesOpen.back() != 0) return std::nullopt;
            Sexp done = std::move(open.back());
            open.pop_back();
            quotesOpen.pop_back();
            add(std::move(done));
            ++i;
        } else if (c == '\'') {
            ++(open.empty() ? topQuotes : quotesOpen.back());
            ++i;
        } else if (c == '"') {
            const std::size_t end = text.find('"', i + 1);
            if (end == std::string_view::npos) return std::nullopt;
            add(Sexp{false, std::string(text.substr(i, end + 1 - i)), {}});
            i = end + 1;
        } else if (isDelimiter(c)) {
            ++i;
        } else {
            const std::size_t start = i;
            while (i < text.size() && !isDelimiter(text[i])) ++i;
            add(Sexp{false, std::string(text.substr(start, i - start)), {}});
        }
    }
    if (!open.empty() || topQuotes != 0) return std::nullopt;
    return top;
}

constexpr std::string_view kNone = "_epsilon_";

// Whether an answer ("uw1", "y-uw1", "k-s") says a vowel.
bool holdsVowel(std::string_view answer) {
    std::size_t start = 0;
    while (true) {
        const std::size_t dash = answer.find('-', start);
        if (words::sound::isVowel(answer.substr(start, dash - start))) return true;
        if (dash == std::string_view::npos) return false;
        start = dash + 1;
    }
}

std::optional<double> number(const std::string& text) {
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !(value >= 0))
        return std::nullopt;
    return value;
}

bool isAtom(const Sexp& e, std::string_view text) {
    return !e.list && e.atom == text;
}

// The compact feature code: the place asked about, from three before ('a') to three after.
char featureCode(std::string_view feature) {
    constexpr std::array<std::string_view, 7> names = {
        "p.p.p.name", "p.p.name", "p.name", "name", "n.name", "n.n.name", "n.n.n.name"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == feature) return static_cast<char>('a' + i);
    }
    return 0;
}

bool appendTree(const Sexp& tree, std::string& out, int depth) {
    // Deeper than any tree a rules file holds: the file is not what it should be.
    if (depth > 1000 || !tree.list) return false;
    if (tree.items.size() == 3) {
        const Sexp& question = tree.items[0];
        if (!question.list || question.items.size() != 3 || question.items[0].list ||
            !isAtom(question.items[1], "is") || question.items[2].list) {
            return false;
        }
        const char code = featureCode(question.items[0].atom);
        const std::string& value = question.items[2].atom;
        if (code == 0 || value.size() != 1) return false;
        out += " ?";
        out += code;
        out += value;
        return appendTree(tree.items[1], out, depth + 1) &&
               appendTree(tree.items[2], out, depth + 1);
    }
    if (tree.items.size() != 1 || !tree.items[0].list || tree.items[0].items.empty()) {
        return false;
    }
    const std::vector<Sexp>& items = tree.items[0].items;
    const Sexp& chosen = items.back();
    if (chosen.list) return false;
    out += " =";
    if (chosen.atom != kNone) out += chosen.atom;
    if (holdsVowel(chosen.atom)) return true;
    // Each letter's tree answers alone, so a word's letters can all choose no vowel: keep the
    // likeliest answer that has one for the walk to fall back on.
    std::optional<double> chosenOdds;
    const Sexp* vowel = nullptr;
    double vowelOdds = 0;
    for (std::size_t i = 0; i + 1 < items.size(); ++i) {
        const Sexp& pair = items[i];
        if (!pair.list || pair.items.size() != 2 || pair.items[0].list || pair.items[1].list)
            return false;
        const auto odds = number(pair.items[1].atom);
        if (!odds) return false;
        if (pair.items[0].atom == chosen.atom) chosenOdds = odds;
        if (holdsVowel(pair.items[0].atom) && *odds > vowelOdds) {
            vowel = &pair.items[0];
            vowelOdds = *odds;
        }
    }
    if (vowel != nullptr && chosenOdds && *chosenOdds > 0) {
        const long thousandths = std::lround(1000 * vowelOdds / *chosenOdds);
        out += '/' + vowel->atom + '/' + std::to_string(std::clamp(thousandths, 1L, 1000L));
    }
    return true;
}

}  // namespace

std::optional<std::string> compactLetterSoundRules(std::string_view scm) {
    const auto forms = readAll(scm);
    if (!forms) return std::nullopt;
    const Sexp* rules = nullptr;
    for (const Sexp& form : *forms) {
        if (form.list && form.items.size() == 3 && isAtom(form.items[0], "set!") &&
            form.items[2].list && form.items[2].items.size() == 2 &&
            isAtom(form.items[2].items[0], "quote") && form.items[2].items[1].list) {
            rules = &form.items[2].items[1];
            break;
        }
    }
    if (rules == nullptr || rules->items.empty()) return std::nullopt;
    std::string out;
    for (const Sexp& entry : rules->items) {
        if (!entry.list || entry.items.size() != 2 || entry.items[0].list ||
            entry.items[0].atom.size() != 1) {
            return std::nullopt;
        }
        out += entry.items[0].atom;
        if (!appendTree(entry.items[1], out, 0)) return std::nullopt;
        out += '\n';
    }
    out += "end\n";
    // What the trees answer must be what the program can read back: phones it knows, each
    // letter once.
    if (!words::sound::LetterToSound::fromCompact(out)) return std::nullopt;
    return out;
}
