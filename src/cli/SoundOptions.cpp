/*
 * Reads the sound and topic options into CliOptions, each check ending the run at the first bad
 * value. Syllable counts run from 1 to kMostSyllables, stress is a digit pattern no longer than
 * that, a rhyme needs a letter and a topic list must give a non-zero mask. readOutput later reads
 * the pronounce flag set here.
 */
#include "cli/SoundOptions.h"

#include "cli/CliOptions.h"
#include "core/Topics.h"
#include "core/Unicode.h"

#include <algorithm>

namespace cli_options {

namespace {

const option kOptions[] = {
    {"syllables", required_argument, nullptr, Syllables},
    {"min-syllables", required_argument, nullptr, MinSyllables},
    {"max-syllables", required_argument, nullptr, MaxSyllables},
    {"stress", required_argument, nullptr, Stress},
    {"rhymes-with", required_argument, nullptr, RhymesWith},
    {"topic", required_argument, nullptr, Topic},
    {"topics", no_argument, nullptr, Topics},
    {"pronounce", no_argument, nullptr, Pronounce},
};

// No English word has more syllables than this; a count above it is a slip.
constexpr int kMostSyllables = 30;

// digitsValue is used rather than wholeNumber so one message gives the whole range; "0" and "31"
// both fail.
int syllableCount(const Values& values, int code) {
    const std::string text = values.value(code);
    const auto n = digitsValue(text);
    if (!n || *n < 1 || *n > kMostSyllables)
        usage("--" + nameOf(code) + ": '" + text + "' is not a syllable count from 1 to " +
              std::to_string(kMostSyllables));
    return static_cast<int>(*n);
}

void readSyllables(const Values& values, CliOptions& options) {
    // --syllables sets both ends, so it cannot be combined with either range option; the range
    // options set their own end alone.
    const bool range = values.isSet(MinSyllables) || values.isSet(MaxSyllables);
    if (values.isSet(Syllables)) {
        if (range) usage("--syllables and --min-syllables/--max-syllables: choose one");
        options.minSyllables = syllableCount(values, Syllables);
        options.maxSyllables = options.minSyllables;
    }
    if (values.isSet(MinSyllables)) options.minSyllables = syllableCount(values, MinSyllables);
    if (values.isSet(MaxSyllables)) options.maxSyllables = syllableCount(values, MaxSyllables);
    // Checked only when a maximum is set; --min-syllables 4 with --max-syllables 2 is refused.
    if (options.maxSyllables && options.minSyllables > *options.maxSyllables)
        usage("--min-syllables: " + std::to_string(options.minSyllables) +
              " is above --max-syllables " + std::to_string(*options.maxSyllables));
}

void readStress(const Values& values, CliOptions& options) {
    if (!values.isSet(Stress)) return;
    options.stress = values.value(Stress);
    // One digit per syllable, so an empty pattern or one over 30 digits is refused; "010" passes,
    // "0103" fails for the 3.
    const bool digits = !options.stress.empty() &&
                        options.stress.size() <= static_cast<std::size_t>(kMostSyllables) &&
                        options.stress.find_first_not_of("012") == std::string::npos;
    if (!digits)
        usage("--stress: '" + options.stress +
              "' is not a pattern of 0, 1 and 2, one a syllable (1: primary stress, 2: "
              "secondary, 0: none)");
}

void readRhyme(const Values& values, CliOptions& options) {
    if (!values.isSet(RhymesWith)) return;
    options.rhymesWith = values.value(RhymesWith);
    std::size_t at = 0;
    bool letter = false;
    // The loop steps through the text a code point at a time, next moving at past each; one letter
    // anywhere suffices, so "'s" passes and "123" fails.
    while (at < options.rhymesWith.size())
        letter |= unicode::isLetter(unicode::next(options.rhymesWith, at));
    if (!letter) usage("--rhymes-with: '" + options.rhymesWith + "' has no letter in it");
}

void readTopics(const Values& values, CliOptions& options) {
    if (!values.isSet(Topic)) return;
    const std::string list = values.value(Topic);
    const auto mask = words::topics::maskOf(list);
    // An unreadable list and an empty mask are refused alike, with a message listing every topic
    // name.
    if (!mask || !*mask) {
        // "motion" is a noun's and a verb's: named once.
        std::vector<std::string_view> names;
        // Indices that are no topic are skipped, and a short name shared by a noun and a verb
        // topic is listed once, where first met.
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

}  // namespace

std::span<const option> soundOptions() {
    return kOptions;
}

void readSounds(const Values& values, CliOptions& options) {
    readSyllables(values, options);
    readStress(values, options);
    readRhyme(values, options);
    readTopics(values, options);
    // --topics takes no value; it only asks for the list of topics.
    options.listTopics = values.isSet(Topics);
    options.pronounce = values.isSet(Pronounce);
}

}  // namespace cli_options
