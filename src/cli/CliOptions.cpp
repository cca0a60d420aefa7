#include "cli/CliOptions.h"

#include "cli/HelpText.h"
#include "core/Topics.h"
#include "core/Unicode.h"
#include "core/WordInfo.h"

#include <getopt.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <map>

using words::filter::Constraint;
using words::layout::Layout;

namespace {

[[noreturn]] void usage(const std::string& message) {
    throw CliFailure{CliFailure::Usage, message};
}

// Long-only options take codes above every character.
enum Code : int {
    MinLength = 256,
    MaxLength,
    Start,
    End,
    Nth,
    Is,
    Pattern,
    Level,
    Common,
    Pos,
    Define,
    PerLine,
    Available,
    Layout_,
    Separator,
    Crlf,
    Unique,
    Seed,
    Database,
    HelpAll,
    Syllables,
    MinSyllables,
    MaxSyllables,
    Stress,
    RhymesWith,
    Topic,
    Topics,
    Pronounce,
};

// Every option by its long name; the one-letter names also answer as --n, --l, ... as they
// always have.
const option kOptions[] = {
    {"help", no_argument, nullptr, 'h'},
    {"h", no_argument, nullptr, 'h'},
    {"help-all", no_argument, nullptr, HelpAll},
    {"version", no_argument, nullptr, 'v'},
    {"v", no_argument, nullptr, 'v'},
    {"count", required_argument, nullptr, 'n'},
    {"n", required_argument, nullptr, 'n'},
    {"length", required_argument, nullptr, 'l'},
    {"l", required_argument, nullptr, 'l'},
    {"min-length", required_argument, nullptr, MinLength},
    {"max-length", required_argument, nullptr, MaxLength},
    {"start", required_argument, nullptr, Start},
    {"end", required_argument, nullptr, End},
    {"nth", required_argument, nullptr, Nth},
    {"is", required_argument, nullptr, Is},
    {"pattern", required_argument, nullptr, Pattern},
    {"level", required_argument, nullptr, Level},
    {"common", no_argument, nullptr, Common},
    {"pos", required_argument, nullptr, Pos},
    {"define", no_argument, nullptr, Define},
    {"per-line", required_argument, nullptr, PerLine},
    {"available", no_argument, nullptr, Available},
    {"upper", no_argument, nullptr, 'u'},
    {"u", no_argument, nullptr, 'u'},
    {"layout", required_argument, nullptr, Layout_},
    {"separator", required_argument, nullptr, Separator},
    {"crlf", no_argument, nullptr, Crlf},
    {"unique", no_argument, nullptr, Unique},
    {"seed", required_argument, nullptr, Seed},
    {"output", required_argument, nullptr, 'o'},
    {"o", required_argument, nullptr, 'o'},
    {"database", required_argument, nullptr, Database},
    {"syllables", required_argument, nullptr, Syllables},
    {"min-syllables", required_argument, nullptr, MinSyllables},
    {"max-syllables", required_argument, nullptr, MaxSyllables},
    {"stress", required_argument, nullptr, Stress},
    {"rhymes-with", required_argument, nullptr, RhymesWith},
    {"topic", required_argument, nullptr, Topic},
    {"topics", no_argument, nullptr, Topics},
    {"pronounce", no_argument, nullptr, Pronounce},
    {nullptr, 0, nullptr, 0},
};
constexpr const char* kShortOptions = ":hvn:l:uo:";

// The name an option is known by in messages: its long name, or its letter.
std::string nameOf(int code) {
    for (const option* o = kOptions; o->name; ++o)
        if (o->val == code && std::strlen(o->name) > 1) return o->name;
    return std::string(1, static_cast<char>(code));
}

bool takesNoValue(const std::string& name) {
    for (const option* o = kOptions; o->name; ++o)
        if (name == o->name) return o->has_arg == no_argument;
    return false;
}

// What was typed for each option, in the order typed; an option given again adds a value.
class Values {
public:
    void add(int code, std::string value) { m_values[code].push_back(std::move(value)); }
    bool isSet(int code) const { return m_values.count(code) != 0; }
    // The last value given, as the option's value; "" when not given.
    std::string value(int code) const {
        const auto found = m_values.find(code);
        return found == m_values.end() ? std::string() : found->second.back();
    }
    std::vector<std::string> values(int code) const {
        const auto found = m_values.find(code);
        return found == m_values.end() ? std::vector<std::string>() : found->second;
    }

private:
    std::map<int, std::vector<std::string>> m_values;
};

bool isAsciiBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Digits only (blanks after them allowed), as an unsigned 64-bit number.
std::optional<std::uint64_t> digitsValue(const std::string& text) {
    std::size_t end = text.size();
    while (end > 0 && isAsciiBlank(text[end - 1])) --end;
    if (end == 0 || text[0] < '0' || text[0] > '9') return std::nullopt;
    std::uint64_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + end, value);
    if (result.ec != std::errc() || result.ptr != text.data() + end) return std::nullopt;
    return value;
}

std::uint64_t wholeNumber(const Values& values, int code) {
    const std::string text = values.value(code);
    const auto value = digitsValue(text);
    if (!value) usage("--" + nameOf(code) + ": '" + text + "' is not a whole number from 0 up");
    return *value;
}

// A constraint's letter is one character, as the window's one-character fields hold: a letter
// beyond the first Unicode plane too, which the word test matches like any other.
const std::string& oneCharacter(const std::string& name, const std::string& text) {
    std::size_t at = 0;
    const bool single = !text.empty() && (unicode::next(text, at), at == text.size());
    if (!single) usage("--" + name + ": '" + text + "' is not a single character");
    return text;
}

Layout layoutNamed(const std::string& name) {
    if (name == "lines") return Layout::MultipleLines;
    if (name == "spaces") return Layout::Spaces;
    if (name == "commas") return Layout::Commas;
    if (name == "comma-spaces") return Layout::CommaSpaces;
    usage("--layout: '" + name + "' is not one of lines, spaces, commas, comma-spaces");
}

// A length: no word is longer than 2^30 characters, and the checks take an int.
int smallNumber(const Values& values, int code) {
    return static_cast<int>(std::min<std::uint64_t>(wholeNumber(values, code), 1u << 30));
}

LetterRule characterRule(Constraint constraint, const std::string& character) {
    LetterRule rule;
    rule.filter.constraint = constraint;
    (constraint == Constraint::FirstCharacter ? rule.filter.firstCharacter
                                              : rule.filter.lastCharacter) = character;
    return rule;
}

void readLetterRules(const Values& values, CliOptions& options) {
    for (const std::string& c : values.values(Start))
        options.rules.push_back(
            characterRule(Constraint::FirstCharacter, oneCharacter("start", c)));
    for (const std::string& c : values.values(End))
        options.rules.push_back(characterRule(Constraint::LastCharacter, oneCharacter("end", c)));
    // Each --nth goes with the --is that follows it.
    const std::vector<std::string> nths = values.values(Nth);
    const std::vector<std::string> iss = values.values(Is);
    if (nths.size() != iss.size()) usage("--nth and --is: each needs the other");
    for (std::size_t i = 0; i < nths.size(); ++i) {
        LetterRule rule;
        rule.filter.constraint = Constraint::NthLetter;
        const std::string& nth = nths[i];
        if (nth == "last") {
            rule.position = words::LetterPosition::last();
        } else {
            const auto n = digitsValue(nth);
            // Below 1 no word has a letter to test.
            if (!n || *n < 1) usage("--nth: '" + nth + "' is not 'last' or a number from 1 up");
            rule.position = words::LetterPosition::number(static_cast<double>(*n));
        }
        const std::string& is = iss[i];
        if (is == "vowel") {
            rule.filter.letterClass = words::filter::kVowel;
        } else if (is == "consonant") {
            rule.filter.letterClass = words::filter::kConsonant;
        } else {
            rule.filter.letterClass = oneCharacter("is", is);
        }
        options.rules.push_back(rule);
    }
}

void readLengths(const Values& values, CliOptions& options) {
    const bool range = values.isSet(MinLength) || values.isSet(MaxLength);
    if (values.isSet('l')) {
        if (range) usage("--length and --min-length/--max-length: choose one");
        options.minLength = smallNumber(values, 'l');
        options.maxLength = options.minLength;
    }
    if (values.isSet(MinLength)) options.minLength = smallNumber(values, MinLength);
    if (values.isSet(MaxLength)) options.maxLength = smallNumber(values, MaxLength);
    if (options.maxLength && options.minLength > *options.maxLength)
        usage("--min-length: " + std::to_string(options.minLength) + " is above --max-length " +
              std::to_string(*options.maxLength));
}

void readWordInfoFilters(const Values& values, CliOptions& options) {
    if (values.isSet(Level)) {
        const std::string text = values.value(Level);
        const auto level = digitsValue(text);
        if (!level || *level < words::info::kLowestLevel || *level > words::info::kHighestLevel)
            usage("--level: '" + text + "' is not a level from 1 to 5");
        options.level = static_cast<int>(*level);
    }
    // The most common words: what the window's list calls its first two levels.
    if (values.isSet(Common)) options.level = options.level ? std::min(options.level, 2) : 2;
    if (values.isSet(Pos)) {
        const std::string list = values.value(Pos);
        const std::optional<std::uint16_t> mask = words::info::maskOf(list);
        if (!mask) {
            std::string names;
            for (const std::string_view name : words::info::kPartNames)
                names += (names.empty() ? "" : ", ") + std::string(name);
            usage("--pos: '" + list + "' is not a comma-separated list of " + names);
        }
        options.parts = *mask;
    }
}

// No English word has more syllables than this; a count above it is a slip.
constexpr int kMostSyllables = 30;

int syllableCount(const Values& values, int code) {
    const std::string text = values.value(code);
    const auto n = digitsValue(text);
    if (!n || *n < 1 || *n > kMostSyllables)
        usage("--" + nameOf(code) + ": '" + text + "' is not a syllable count from 1 to " +
              std::to_string(kMostSyllables));
    return static_cast<int>(*n);
}

void readSoundFilters(const Values& values, CliOptions& options) {
    const bool range = values.isSet(MinSyllables) || values.isSet(MaxSyllables);
    if (values.isSet(Syllables)) {
        if (range) usage("--syllables and --min-syllables/--max-syllables: choose one");
        options.minSyllables = syllableCount(values, Syllables);
        options.maxSyllables = options.minSyllables;
    }
    if (values.isSet(MinSyllables)) options.minSyllables = syllableCount(values, MinSyllables);
    if (values.isSet(MaxSyllables)) options.maxSyllables = syllableCount(values, MaxSyllables);
    if (options.maxSyllables && options.minSyllables > *options.maxSyllables)
        usage("--min-syllables: " + std::to_string(options.minSyllables) +
              " is above --max-syllables " + std::to_string(*options.maxSyllables));
    if (values.isSet(Stress)) {
        options.stress = values.value(Stress);
        const bool digits = !options.stress.empty() &&
                            options.stress.size() <= static_cast<std::size_t>(kMostSyllables) &&
                            options.stress.find_first_not_of("01") == std::string::npos;
        if (!digits)
            usage("--stress: '" + options.stress +
                  "' is not a pattern of 0 and 1, one a syllable (1: stressed)");
    }
    if (values.isSet(RhymesWith)) {
        options.rhymesWith = values.value(RhymesWith);
        std::size_t at = 0;
        bool letter = false;
        while (at < options.rhymesWith.size())
            letter |= unicode::isLetter(unicode::next(options.rhymesWith, at));
        if (!letter) usage("--rhymes-with: '" + options.rhymesWith + "' has no letter in it");
    }
    if (values.isSet(Topic)) {
        const std::string list = values.value(Topic);
        const auto mask = words::topics::maskOf(list);
        if (!mask || !*mask) {
            // "motion" is a noun's and a verb's: named once.
            std::vector<std::string_view> names;
            for (std::size_t i = 0; i < words::topics::kTopicCount; ++i)
                if (words::topics::isTopic(i) &&
                    std::ranges::find(names, words::topics::shortName(i)) == names.end())
                    names.push_back(words::topics::shortName(i));
            std::string all;
            for (const std::string_view name : names)
                all += (all.empty() ? "" : ", ") + std::string(name);
            usage("--topic: '" + list + "' is not a comma-separated list of topics (" + all +
                  "; noun.NAME or verb.NAME for one part)");
        }
        options.topics = *mask;
    }
    options.listTopics = values.isSet(Topics);
    options.pronounce = values.isSet(Pronounce);
}

// Reads every option into `values`; what a well-formed command line cannot be is refused with
// the messages tambrel-words has always given.
Values readArguments(int argc, char** argv, std::string& positional) {
    Values values;
    std::vector<std::string> unknown;
    opterr = 0;
    optind = 0;  // a fresh scan, also when called again
    while (true) {
        const int before = optind ? optind : 1;
        int index = -1;
        const int code = getopt_long(argc, argv, kShortOptions, kOptions, &index);
        if (code == -1) break;
        const std::string typed = argv[std::min(before, argc - 1)];
        const bool longForm = typed.rfind("--", 0) == 0;
        const std::size_t equals = typed.find('=');
        // A long option as written (--name), and its name.
        const std::string written = typed.substr(0, equals);
        const std::string name = longForm ? written.substr(2) : std::string();
        // A value given to an option that takes none: glibc reports it as an unknown option, the
        // BSD getopt_long of mingw as a missing value.
        if ((code == ':' || code == '?') && longForm && equals != std::string::npos &&
            takesNoValue(name))
            usage("Unexpected value after '" + written + "'.");
        if (code == ':')
            usage("Missing value after '" +
                  (longForm ? written : std::string{'-', static_cast<char>(optopt)}) + "'.");
        if (code == '?') {
            unknown.push_back(longForm ? name : std::string(1, char(optopt)));
            continue;
        }
        // Only the whole name counts, never the start of one.
        if (index >= 0 && longForm && name != kOptions[index].name) {
            unknown.push_back(name);
            continue;
        }
        values.add(code, optarg ? unicode::valid(optarg) : std::string());
    }
    if (unknown.size() == 1) usage("Unknown option '" + unknown.front() + "'.");
    if (!unknown.empty()) {
        std::string all;
        for (const std::string& name : unknown) all += (all.empty() ? "" : ", ") + name;
        usage("Unknown options: " + all + ".");
    }
    if (optind < argc) positional = unicode::valid(argv[optind]);
    return values;
}

}  // namespace

CliOptions parseCommandLine(int argc, char** argv) {
    std::string positional;
    const Values values = readArguments(argc, argv, positional);
    CliOptions options;
    if (values.isSet('h') || values.isSet(HelpAll)) {
        options.help = true;
        options.helpText = helpText(argc > 0 ? argv[0] : "tambrel-words");
        return options;
    }
    if (values.isSet('v')) {
        options.version = true;
        return options;
    }
    if (!positional.empty() || optind < argc) usage("'" + positional + "': unexpected argument");

    if (values.isSet('n')) options.count = wholeNumber(values, 'n');
    readLengths(values, options);
    readLetterRules(values, options);
    if (values.isSet(Pattern)) {
        options.pattern = values.value(Pattern);
        if (options.pattern.empty()) usage("--pattern: must not be empty");
    }
    readWordInfoFilters(values, options);
    readSoundFilters(values, options);
    options.upper = values.isSet('u');

    if (values.isSet(Layout_) && values.isSet(Separator))
        usage("--layout and --separator: choose one layout");
    if (values.isSet(Layout_)) options.layout = layoutNamed(values.value(Layout_));
    if (values.isSet(Separator)) {
        options.layout = Layout::Custom;
        options.separator = values.value(Separator);
        if (options.separator.empty()) usage("--separator: must not be empty");
    }
    if (values.isSet(PerLine)) {
        options.perLine = wholeNumber(values, PerLine);
        if (*options.perLine == 0) usage("--per-line: '0' is not a whole number from 1 up");
    }
    options.define = values.isSet(Define);
    // The definitions are fields of their own line.
    if (options.define && (options.layout != Layout::MultipleLines || options.perLine))
        usage("--define: only with the lines layout, one word a line");
    if (options.pronounce && (options.layout != Layout::MultipleLines || options.perLine))
        usage("--pronounce: only with the lines layout, one word a line");
    options.available = values.isSet(Available);
    if (values.isSet(Crlf)) options.lineEnd = words::layout::LineEnd::CrLf;
    options.unique = values.isSet(Unique);
    if (values.isSet(Seed)) options.seed = wholeNumber(values, Seed);
    options.output = values.value('o');
    if (values.isSet('o') && options.output.empty()) usage("--output: no file named");
    options.database = values.value(Database);
    if (values.isSet(Database) && options.database.empty()) usage("--database: no file named");
    return options;
}
