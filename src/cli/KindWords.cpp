/*
 * Answers --kind-of and --senses from the word database's kind data. askedKinds turns each typed
 * noun and sense number into a sense id and gets from the tree a mark for every sense at or below
 * them. wordsOfKinds scans the listed words and keeps those whose stored kinds hit a mark, and
 * WordSet answers membership for them with a cursor kept between calls. Each entry point opens its
 * own KindReader on the path, so they share no reader.
 */
#include "cli/KindWords.h"

#include "cli/CliOptions.h"
#include "core/TextLayout.h"
#include "core/Unicode.h"
#include "core/WordInfo.h"
#include "core/WordKinds.h"

#include <algorithm>
#include <set>

namespace kinds = words::kinds;

namespace {

// Both options need the kind data, so any failure to open becomes the same runtime failure naming
// both.
void openKinds(kinds::KindReader& reader, const std::string& path) {
    if (!reader.open(path))
        throw CliFailure{CliFailure::Runtime,
                         path +
                             ": the word database does not know what kind of thing its words are "
                             "(for --kind-of, --senses)"};
}

struct Noun {
    std::string form;  // as the list has it
    std::vector<std::uint32_t> senses;
};

// The noun as typed, else in lower case, as a listed noun of WordNet's own.
Noun nounOf(const kinds::KindReader& reader, const std::string& typed, const char* option) {
    // The typed form is tried first, the lower-cased one only if that fails; the form returned is
    // the one that matched, so "Dog" listed only as "dog" comes back as "dog" for messages and the
    // sense list.
    for (const std::string& form : {typed, unicode::lower(typed)})
        if (auto senses = reader.sensesOf(form)) return {form, std::move(*senses)};
    // The option name passed in tells the user which option the noun came from.
    throw CliFailure{CliFailure::Usage, std::string(option) + ": '" + typed +
                                            "' is no noun that a listed word is a kind of"};
}

}  // namespace

// Sorting only when needed leaves an already ordered list at one linear check; contains relies on
// the byte order for its search.
WordSet::WordSet(std::vector<std::string> words) : m_words(std::move(words)) {
    if (!std::ranges::is_sorted(m_words)) std::ranges::sort(m_words);
}

bool WordSet::contains(std::string_view word) const {
    const auto begin = m_words.begin(), end = m_words.end();
    // The search may start at the cursor only when the word just before it is below the asked
    // word; otherwise it starts from the beginning, so asking out of order still answers right,
    // just without the shortcut.
    auto from = m_next > 0 && m_words[m_next - 1] < word
                    ? begin + static_cast<std::ptrdiff_t>(m_next)
                    : begin;
    // A word at or below the cursor's word needs no search; lower_bound starts one past it. E.g.
    // {a, c, e} with m_next 1 after "c": asking "e" finds "c" < "e" and searches from index 2,
    // finding "e".
    if (from != end && *from < word) from = std::lower_bound(from + 1, end, word);
    // The cursor is kept even when the word is absent, pointing at the first word not below it; it
    // is mutable because contains is const.
    m_next = static_cast<std::size_t>(from - begin);
    return from != end && *from == word;
}

std::vector<bool> askedKinds(const CliOptions& options, const std::string& path) {
    kinds::KindReader reader;
    openKinds(reader, path);
    std::vector<std::uint32_t> asked;
    for (const kinds::Asked& one : options.kindOf) {
        const Noun noun = nounOf(reader, one.noun, "--kind-of");
        const std::size_t count = noun.senses.size();
        // A sense number above the noun's count is refused with a pointer to --senses, e.g.
        // "dog.4" when dog has 3 senses.
        if (one.sense > count)
            throw CliFailure{CliFailure::Usage,
                             "--kind-of: '" + one.noun + "." + std::to_string(one.sense) +
                                 "': " + noun.form + " has " + std::to_string(count) +
                                 (count == 1 ? " sense" : " senses") + " as a noun (--senses " +
                                 noun.form + " lists them)"};
        // Typed sense numbers count from 1, so sense 1 is the first id in the list.
        asked.push_back(noun.senses[one.sense - 1]);
    }
    // The marks are indexed by sense id, which is how wordsOfKinds tests each stored kind.
    return reader.tree().atOrBelow(asked);
}

WordSet wordsOfKinds(const std::vector<bool>& marked, const std::string& path) {
    kinds::KindReader reader;
    openKinds(reader, path);
    // A word's first row decides for it. The shipped table holds each word once, in byte order;
    // rows that come otherwise are read again, each word looked up among those met.
    std::vector<std::string> words;
    // In order, the first word not above the last turns ordered false; every later row is skipped
    // and the false return makes the caller scan again unordered, where words is cleared and the
    // set keeps each word's first row.
    const auto scan = [&](bool inOrder) {
        words.clear();
        std::string last;
        std::set<std::string, std::less<>> met;
        bool ordered = true;
        reader.forEachWord([&](std::string_view word, std::string_view stored) {
            if (inOrder ? !(ordered = ordered && (last.empty() || last < word))
                        : !met.emplace(word).second)
                return;
            if (inOrder) last = word;
            // A row whose kinds do not unpack adds no word, and a kind id past the end of the
            // marks counts as unmarked.
            const auto kindsOfWord = kinds::unpackNumbers(stored);
            if (kindsOfWord && std::ranges::any_of(*kindsOfWord, [&marked](std::uint32_t kind) {
                    return kind < marked.size() && marked[kind];
                }))
                words.emplace_back(word);
        });
        return ordered;
    };
    // A table in byte order is read once; only the second pass builds a set of every word met.
    if (!scan(true)) scan(false);
    // Words from the second pass may come unsorted; WordSet's constructor sorts them.
    return WordSet(std::move(words));
}

// For each sense the first non-empty of these is written: the noun's own noun definition (first
// sense only), the reader's definition for the sense id, the definition of the noun the tree names
// the sense by, and "a kind of" its first parent.
std::string senseList(const CliOptions& options, const std::string& path) {
    kinds::KindReader reader;
    openKinds(reader, path);
    const Noun noun = nounOf(reader, *options.senses, "--senses");
    const kinds::KindTree& tree = reader.tree();
    words::WordInfoReader info;
    info.open(path);
    // A listed word's definition as a noun: the gloss of its first sense.
    const auto definitionOf = [&info](std::string_view word) {
        const auto found = info.find(word);
        if (!found) return std::string();
        // The noun definition is the one at the same index as "noun" in the word's parts; an index
        // past the definitions gives an empty string.
        const auto part = std::ranges::find(found->parts, "noun");
        const auto at = static_cast<std::size_t>(part - found->parts.begin());
        return at < found->definitions.size() ? found->definitions[at] : std::string();
    };
    // The line end follows --crlf, as the word lines do.
    const std::string end(words::layout::lineEnd(options.lineEnd));
    std::string list;
    for (std::size_t i = 0; i < noun.senses.size(); ++i) {
        const std::uint32_t sense = noun.senses[i];
        std::string text = i == 0 ? definitionOf(noun.form) : std::string();
        // Kept where no listed noun's definition tells the sense.
        if (text.empty()) text = reader.definitionOf(sense);
        if (text.empty() && i > 0 && sense != 0) {
            // A sense that is another listed noun's first has that noun's definition.
            const std::string name(tree.name(sense));
            const auto itsSenses = reader.sensesOf(name);
            // Borrowed only when this sense is that noun's first, so a definition lends itself to
            // one sense alone.
            if (itsSenses && itsSenses->front() == sense) text = definitionOf(name);
        }
        if (text.empty() && !tree.parents(sense).empty())
            text = "a kind of " + std::string(tree.name(tree.parents(sense).front()));
        // Sense id 0 gets this note, alone when no text was found, else in brackets after it.
        if (sense == 0)
            text += text.empty() ? "no listed word is a kind of it"
                                 : " (no listed word is a kind of it)";
        // Each line reads like "bank.2", a tab, then the text.
        list += noun.form + '.' + std::to_string(i + 1) + '\t' + text + end;
    }
    return list;
}
