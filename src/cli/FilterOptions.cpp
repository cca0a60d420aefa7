/*
 * Declares the getopt long options that narrow which words pass, and turns their parsed values
 * into CliOptions fields. readFilters reads the lengths first, then the letter rules, the pattern,
 * the level and part-of-speech filters, and the spelling. Any bad value goes to usage with a
 * message that names the option. Letter rules are appended to options.rules in a fixed order:
 * every --start, then every --end, then each --nth with its --is.
 */
#include "cli/FilterOptions.h"

#include "cli/CliOptions.h"
#include "core/Spelling.h"
#include "core/Unicode.h"
#include "core/WordInfo.h"

#include <algorithm>

using words::filter::Constraint;

namespace cli_options {

namespace {

// The last field is the code under which getopt returns the option and Values files it. --length
// and --l share 'l', so either name sets the same value.
const option kOptions[] = {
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
    {"spelling", required_argument, nullptr, Spelling_},
};

// A constraint's letter is one character, as the window's one-character fields hold: a letter
// beyond the first Unicode plane too, which the word test matches like any other.
const std::string& oneCharacter(const std::string& name, const std::string& text) {
    std::size_t at = 0;
    // unicode::next moves at past one character. The text counts as single when that first step
    // lands exactly at its end, so an empty text fails, and so does a text of two or more
    // characters.
    const bool single = !text.empty() && (unicode::next(text, at), at == text.size());
    if (!single) usage("--" + name + ": '" + text + "' is not a single character");
    return text;
}

// A length: no word is longer than 2^30 characters, and the checks take an int.
int smallNumber(const Values& values, int code) {
    // Larger values are clamped rather than refused, so the cast to int cannot overflow:
    // --max-length 5000000000 reads as 1073741824.
    return static_cast<int>(std::min<std::uint64_t>(wholeNumber(values, code), 1u << 30));
}

// Only the field that matches the constraint is set: FirstCharacter writes firstCharacter, and any
// other constraint writes lastCharacter.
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
    // Pairing goes by order, the i-th --nth with the i-th --is, so only the counts can be checked:
    // --nth 2 --nth 3 --is vowel is refused here.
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
        // The words vowel and consonant name letter classes; any other text must be one character,
        // which is then the letter to match.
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
    // --length sets both ends of the range to one value, so --length 5 keeps only words of exactly
    // five characters. Mixing it with either bound is refused rather than letting one overwrite
    // the other.
    if (values.isSet('l')) {
        if (range) usage("--length and --min-length/--max-length: choose one");
        options.minLength = smallNumber(values, 'l');
        options.maxLength = options.minLength;
    }
    if (values.isSet(MinLength)) options.minLength = smallNumber(values, MinLength);
    if (values.isSet(MaxLength)) options.maxLength = smallNumber(values, MaxLength);
    // Only a set maximum is compared, so --min-length 8 alone leaves the range open above, while
    // --min-length 6 --max-length 4 is refused.
    if (options.maxLength && options.minLength > *options.maxLength)
        usage("--min-length: " + std::to_string(options.minLength) + " is above --max-length " +
              std::to_string(*options.maxLength));
}

void readWordInfoFilters(const Values& values, CliOptions& options) {
    // --level is read first so that --common below can only narrow it: --level 4 --common gives 2,
    // and --level 1 --common keeps 1.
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
        // maskOf turns the comma-separated names into one bit mask. On failure the message lists
        // every name in kPartNames, joined by a comma and a space.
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

}  // namespace

// The span views the static table, so it stays valid for the whole run.
std::span<const option> filterOptions() {
    return kOptions;
}

void readFilters(const Values& values, CliOptions& options) {
    readLengths(values, options);
    readLetterRules(values, options);
    if (values.isSet(Pattern)) {
        options.pattern = values.value(Pattern);
        // An empty pattern is refused because an empty options.pattern means no pattern at all to
        // loadWords.
        if (options.pattern.empty()) usage("--pattern: must not be empty");
    }
    readWordInfoFilters(values, options);
    // Never from the environment: a seed gives the same words on any machine.
    if (values.isSet(Spelling_)) {
        const std::string name = values.value(Spelling_);
        const auto spelling = words::spelling::fromName(name);
        // On an unknown name the message lists allNames and the short forms.
        if (!spelling)
            usage("--spelling: '" + name + "' is none of " + words::spelling::allNames() +
                  " (or us, gb, gb-ize, ca, au)");
        options.spelling = *spelling;
    }
}

}  // namespace cli_options
