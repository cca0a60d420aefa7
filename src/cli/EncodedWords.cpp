#include "cli/EncodedWords.h"

#include "cli/CliOptions.h"
#include "cli/KindWords.h"
#include "cli/ProgramFolder.h"
#include "core/FileSystem.h"
#include "core/PhoneCode.h"
#include "core/Pronunciation.h"
#include "core/ProperCase.h"
#include "core/SoundTest.h"
#include "core/Topics.h"
#include "core/Unicode.h"
#include "core/WordDatabase.h"
#include "core/WordFilter.h"
#include "core/WordInfo.h"
#include "core/WordPack.h"
#include "core/WordPattern.h"
#include "core/WordsFailure.h"

#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

// A tab and the text as one field: its lines joined, nothing in it that would end the field or
// the line, and UTF-8 whatever the file holds (a byte of no character as U+FFFD).
void appendField(std::string& entry, std::string_view text) {
    entry += '\t';
    for (const char c : unicode::valid(text)) {
        if (c == '\n') {
            entry += "; ";
        } else {
            entry += c == '\t' || c == '\r' ? ' ' : c;
        }
    }
}

CliFailure noSounds(const std::string& path) {
    return CliFailure{CliFailure::Runtime,
                      path +
                          ": the word database does not know how its words sound (for "
                          "--syllables, --min-syllables, --max-syllables, --stress, "
                          "--rhymes-with, --topic, --topics, --pronounce)"};
}

// How the word to rhyme with sounds. A word of the list, as typed, is in the packed copy (when
// there is one) as the lookup would find it: the file is not opened a second time for it.
std::optional<words::Pronounced> pronounce(const std::string& word, const std::string& path,
                                           const words::WordPack* pack) {
    if (pack && pack->withSounds())
        if (const auto at = pack->find(word))
            if (auto said = words::storedPronunciations(pack->pronunciations(*at)); !said.empty())
                return words::Pronounced{words::Pronounced::List, std::move(said)};
    words::WordInfoReader reader;
    if (!reader.open(path) || !reader.hasSounds()) throw noSounds(path);
    return reader.pronounce(word);
}

// What a run asks of the words' sound: the word to rhyme with is looked up (or guessed, which
// the run says) once, before the list is walked.
words::sound::SoundCriteria soundCriteria(const CliOptions& options, const std::string& path,
                                          const words::WordPack* pack) {
    words::sound::SoundCriteria criteria{
        options.minSyllables, options.maxSyllables, options.stress, {}, {}, options.topics};
    if (options.rhymesWith.empty()) return criteria;
    const auto pronounced = pronounce(options.rhymesWith, path, pack);
    if (!pronounced)
        throw CliFailure{CliFailure::Runtime,
                         "--rhymes-with: '" + options.rhymesWith + "' cannot be pronounced"};
    for (const std::string& p : pronounced->pronunciations)
        criteria.rhymes.push_back(words::sound::rhyme(p));
    criteria.rhymingWord = unicode::lowerWithoutMarks(options.rhymesWith);
    if (pronounced->source != words::Pronounced::List) {
        const std::string shown = words::sound::ipa(pronounced->pronunciations.front());
        std::fprintf(stderr, "tambrel-words: '%s' is not in the word list; %s %s\n",
                     options.rhymesWith.c_str(),
                     pronounced->source == words::Pronounced::Dictionary
                         ? "the pronouncing dictionary says"
                         : "not in the pronouncing dictionary either; guessed from its letters:",
                     shown.c_str());
    }
    return criteria;
}

}  // namespace

std::string databasePath(const CliOptions& options) {
    const std::string path =
        options.database.empty() ? program_folder::file("dbWords.mdb") : options.database;
    if (!words::files::exists(path)) throw CliFailure{CliFailure::Runtime, path + ": no such file"};
    return path;
}

EncodedWords loadWords(const CliOptions& options) {
    const std::string path = databasePath(options);
    std::vector<words::filter::WordTest> tests;
    for (const LetterRule& rule : options.rules) tests.emplace_back(rule.position, rule.filter);
    const std::optional<words::WordPattern> pattern =
        options.pattern.empty() ? std::nullopt : std::optional<words::WordPattern>(options.pattern);
    const bool lengths = options.minLength > 0 || options.maxLength;
    const std::size_t maxLength = options.maxLength ? static_cast<std::size_t>(*options.maxLength)
                                                    : std::numeric_limits<std::size_t>::max();
    const auto minLength = static_cast<std::size_t>(options.minLength);
    const bool withInfo = options.level || options.parts || options.define;
    const bool withSounds = options.withSounds();
    // The packed copy, when the file has one that can be trusted, gives the very rows the walk
    // below would, in a few reads; definitions are not in it.
    std::optional<words::WordPack> pack =
        options.define ? std::nullopt
                       : words::pack::read(path, {.information = withInfo,
                                                  .sounds = withSounds,
                                                  .topics = options.topics || options.listTopics,
                                                  .kinds = !options.kindOf.empty()});
    const words::sound::SoundTest soundTest(soundCriteria(options, path, pack ? &*pack : nullptr));
    // What a word must be a kind of: the rows' words of those kinds, or the packed copy's.
    const std::optional<std::vector<bool>> kinds =
        options.kindOf.empty() ? std::nullopt : std::optional(askedKinds(options, path));
    std::optional<WordSet> kindWords;
    std::vector<bool> packedKinds;
    std::uint32_t packed = 0;  // the packed copy's word at hand

    std::string entry;
    std::unordered_set<std::string> written;
    EncodedWords words;
    // The packed copy's walk tests the stored bytes; the other walk's rows come as text.
    bool fromPack = false;
    std::string_view storedSounds;
    // Every word of the list comes through here: kept small, so the loops below take it in.
    const auto passes = [&](const words::WordRow& row) {
        if (lengths) {
            const std::size_t length = unicode::characters(row.word);
            if (length < minLength || length > maxLength) return false;
        }
        // Words the information table does not know are of no level and no part of speech.
        if (options.level && (row.level == 0 || row.level > options.level)) return false;
        if (options.parts && !(row.partMask & options.parts)) return false;
        // A word without the letter to test passes, as it does in the window.
        for (const words::filter::WordTest& test : tests)
            if (test(row.word) == words::filter::Verdict::Fails) return false;
        if (kinds && !(kindWords ? kindWords->contains(row.word) : packedKinds[packed]))
            return false;
        if (withSounds && !(fromPack ? soundTest.packed(row.word, storedSounds, row.topics)
                                     : soundTest(row.word, row.pronunciations, row.topics)))
            return false;
        return !pattern || pattern->matches(row.word);
    };
    const auto take = [&](const words::WordRow& row) {
        std::string_view word = row.word;
        if (options.upper) {
            entry = words::properCase(word);
            word = entry;
        }
        // No word twice means no two equal words as they are written: "Polish" and "polish"
        // are one word with -u, and a row the file holds twice is one word.
        if (options.unique && !written.emplace(word).second) return;
        if (options.listTopics) words.countTopics(row.topics);
        if (!options.define && !options.pronounce) {
            words.append(word);
            return;
        }
        if (!options.upper) entry = word;
        if (options.define) {
            appendField(entry, row.parts);
            appendField(entry, row.definitions);
        }
        if (options.pronounce) {
            // The first pronunciation is the one shown; a word not known gets empty fields.
            const std::string_view first = row.pronunciations.substr(
                0, std::min(row.pronunciations.find(';'), row.pronunciations.size()));
            appendField(entry, first.empty() ? std::string()
                                             : std::to_string(words::sound::syllables(first)));
            appendField(entry, first.empty() ? std::string() : words::sound::ipa(first));
        }
        words.append(entry);
    };
    const std::uint8_t spellingBit = words::spelling::bit(options.spelling);
    const bool american = options.spelling == words::spelling::Spelling::American;
    const auto noSpellings = [&path, &options] {
        return CliFailure{CliFailure::Runtime,
                          path +
                              ": the word database knows American spelling only (for "
                              "--spelling " +
                              std::string(words::spelling::name(options.spelling)) + ")"};
    };
    const auto noInformation = [&path] {
        return CliFailure{CliFailure::Runtime,
                          path +
                              ": the word database has no word information (for --level, "
                              "--common, --pos, --define)"};
    };
    if (pack) {
        if (withInfo && !pack->withInfo()) throw noInformation();
        if (withSounds && !pack->withSounds()) throw noSounds(path);
        if (!american && !pack->withSpellings()) throw noSpellings();
        const bool everyWord = tests.empty() && !pattern && !lengths && !withInfo && !withSounds &&
                               !kinds && !options.upper && !options.unique;
        if (everyWord) {
            pack->keepSpelling(options.spelling);
            return EncodedWords(std::move(*pack));
        }
        // The copy brings kinds only when asked for them.
        if (pack->withKinds())
            packedKinds = pack->ofKinds(*kinds);
        else if (kinds)
            kindWords = wordsOfKinds(*kinds, path);
        words::WordRow row;
        std::string sounds;
        fromPack = true;
        for (std::uint32_t i = 0; i < pack->count(); ++i) {
            packed = i;
            if (!(pack->spellings(i) & spellingBit)) continue;
            row.word = pack->word(i);
            row.level = pack->level(i);
            row.partMask = pack->parts(i);
            if (withSounds) storedSounds = pack->pronunciations(i);
            // Unpacked only to be shown: the tests read the bytes.
            if (withSounds && options.pronounce) {
                sounds = words::sound::unpackPhones(storedSounds);
                row.pronunciations = sounds;
            }
            row.topics = pack->topics(i);
            if (passes(row)) take(row);
        }
        return words;
    }
    if (kinds) kindWords = wordsOfKinds(*kinds, path);
    words::WordDatabase database;
    try {
        database.open(path);
        if (withInfo && !database.hasWordInfo()) throw noInformation();
        if (withSounds && !database.hasWordSounds()) throw noSounds(path);
        if (!american && !database.hasSpellings()) throw noSpellings();
        database.forEachWord(
            withInfo, options.define, options.level,
            [&](const words::WordRow& row) {
                if (passes(row)) take(row);
            },
            withSounds, words::WordDatabase::queryAll(options.spelling));
    } catch (const words::WordsFailure& failure) {
        throw CliFailure{CliFailure::Runtime, path + ": " + failure.description()};
    }
    return words;
}
