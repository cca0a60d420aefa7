#include "cli/CliOptions.h"

#include "generation/WordInfo.h"

#include <QCommandLineParser>

#include <algorithm>

using text_layout::Layout;
using word_filter::Constraint;

namespace {

[[noreturn]] void usage(const QString& message) {
    throw CliFailure{CliFailure::Usage, message};
}

std::uint64_t wholeNumber(const QCommandLineParser& parser, const QString& name) {
    const QString text = parser.value(name);
    bool ok = false;
    // toULongLong takes a sign; a count is written with digits only.
    const std::uint64_t value = text.toULongLong(&ok);
    if (!ok || text.isEmpty() || !text.front().isDigit())
        usage(QStringLiteral("--%1: '%2' is not a whole number from 0 up").arg(name, text));
    return value;
}

// A constraint's letter is one character, as the window's fields hold.
const QString& oneCharacter(const QString& name, const QString& text) {
    if (text.size() != 1)
        usage(QStringLiteral("--%1: '%2' is not a single character").arg(name, text));
    return text;
}

Layout layoutNamed(const QString& name) {
    if (name == u"lines") return Layout::MultipleLines;
    if (name == u"spaces") return Layout::Spaces;
    if (name == u"commas") return Layout::Commas;
    if (name == u"comma-spaces") return Layout::CommaSpaces;
    usage(QStringLiteral("--layout: '%1' is not one of lines, spaces, commas, comma-spaces")
              .arg(name));
}

// A length: no word is longer than 2^30 characters, and the checks take an int.
int smallNumber(const QCommandLineParser& parser, const QString& name) {
    return static_cast<int>(std::min<std::uint64_t>(wholeNumber(parser, name), 1u << 30));
}

LetterRule characterRule(Constraint constraint, const QString& character) {
    LetterRule rule;
    rule.filter.constraint = constraint;
    (constraint == Constraint::FirstCharacter ? rule.filter.firstCharacter
                                              : rule.filter.lastCharacter) = character;
    return rule;
}

void readLetterRules(const QCommandLineParser& parser, CliOptions& options) {
    for (const QString& c : parser.values(QStringLiteral("start"))) {
        options.rules.push_back(
            characterRule(Constraint::FirstCharacter, oneCharacter(QStringLiteral("start"), c)));
    }
    for (const QString& c : parser.values(QStringLiteral("end"))) {
        options.rules.push_back(
            characterRule(Constraint::LastCharacter, oneCharacter(QStringLiteral("end"), c)));
    }
    // Each --nth goes with the --is that follows it.
    const QStringList nths = parser.values(QStringLiteral("nth"));
    const QStringList iss = parser.values(QStringLiteral("is"));
    if (nths.size() != iss.size()) usage(QStringLiteral("--nth and --is: each needs the other"));
    for (qsizetype i = 0; i < nths.size(); ++i) {
        LetterRule rule;
        rule.filter.constraint = Constraint::NthLetter;
        const QString& nth = nths[i];
        if (nth == u"last") {
            rule.position = LetterPosition::last();
        } else {
            bool ok = false;
            const std::uint64_t n = nth.toULongLong(&ok);
            // Below 1 no word has a letter to test.
            if (!ok || n < 1 || !nth.front().isDigit())
                usage(QStringLiteral("--nth: '%1' is not 'last' or a number from 1 up").arg(nth));
            rule.position = LetterPosition::number(static_cast<double>(n));
        }
        const QString& is = iss[i];
        if (is == u"vowel") {
            rule.filter.letterClass = word_filter::kVowel;
        } else if (is == u"consonant") {
            rule.filter.letterClass = word_filter::kConsonant;
        } else {
            rule.filter.letterClass = oneCharacter(QStringLiteral("is"), is);
        }
        options.rules.push_back(rule);
    }
}

void readLengths(const QCommandLineParser& parser, CliOptions& options) {
    const bool range =
        parser.isSet(QStringLiteral("min-length")) || parser.isSet(QStringLiteral("max-length"));
    if (parser.isSet(QStringLiteral("length"))) {
        if (range) usage(QStringLiteral("--length and --min-length/--max-length: choose one"));
        options.minLength = smallNumber(parser, QStringLiteral("length"));
        options.maxLength = options.minLength;
    }
    if (parser.isSet(QStringLiteral("min-length")))
        options.minLength = smallNumber(parser, QStringLiteral("min-length"));
    if (parser.isSet(QStringLiteral("max-length")))
        options.maxLength = smallNumber(parser, QStringLiteral("max-length"));
    if (options.maxLength && options.minLength > *options.maxLength)
        usage(QStringLiteral("--min-length: %1 is above --max-length %2")
                  .arg(options.minLength)
                  .arg(*options.maxLength));
}

void readWordInfoFilters(const QCommandLineParser& parser, CliOptions& options) {
    if (parser.isSet(QStringLiteral("level"))) {
        const QString text = parser.value(QStringLiteral("level"));
        bool ok = false;
        const int level = text.toInt(&ok);
        if (!ok || level < word_info::kLowestLevel || level > word_info::kHighestLevel ||
            !text.front().isDigit())
            usage(QStringLiteral("--level: '%1' is not a level from 1 to 5").arg(text));
        options.level = level;
    }
    // The most common words: what the window's list calls its first two levels.
    if (parser.isSet(QStringLiteral("common")))
        options.level = options.level ? std::min(options.level, 2) : 2;
    if (parser.isSet(QStringLiteral("pos"))) {
        const QString list = parser.value(QStringLiteral("pos"));
        const std::optional<std::uint16_t> mask = word_info::maskOf(list);
        if (!mask)
            usage(QStringLiteral("--pos: '%1' is not a comma-separated list of %2")
                      .arg(list, word_info::partNames().join(QStringLiteral(", "))));
        options.parts = *mask;
    }
}

}  // namespace

CliOptions parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Random English words from Tambrel's word list, for scripts and pipes."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    parser.addOptions({
        {{"n", "count"}, "How many words to write (default 100).", "N"},
        {{"l", "length"}, "Only words of exactly N characters.", "N"},
        {"min-length", "Only words of at least N characters.", "N"},
        {"max-length", "Only words of at most N characters.", "N"},
        {"start", "Only words that start with character C (any case).", "C"},
        {"end", "Only words that end with character C (any case).", "C"},
        {"nth",
         "Test the Nth letter (a word shorter than N: its last letter), or the last letter; "
         "repeatable, each with its own --is.",
         "N|last"},
        {"is", "What the --nth letter must be: vowel, consonant or a letter.", "WHAT"},
        {"pattern",
         "Only words that match P as a whole: ? one character, * any run of characters "
         "(any case).",
         "P"},
        {"level", "Only words of level N or below (1 the most common to 5 the rarest).", "N"},
        {"common", "Only common words (the same as --level 2)."},
        {"pos",
         "Only words that can be one of these parts of speech (comma-separated: noun, verb, "
         "adjective, adverb, pronoun, preposition, conjunction, determiner, interjection).",
         "LIST"},
        {"define", "After each word a tab, its parts of speech, a tab and its definitions."},
        {"per-line", "K words on each line, joined by the separator; -n counts lines.", "K"},
        {"available", "Instead of words: how many pass, and the bits of one word and of one line."},
        {{"u", "upper"}, "Upper-case first letter, the rest lower case."},
        {"layout", "lines (default), spaces, commas or comma-spaces.", "LAYOUT"},
        {"separator", "Words separated by TEXT: on one line, or within each --per-line line.",
         "TEXT"},
        {"crlf", "End lines with CR LF instead of LF."},
        {"unique", "No word twice; fails when fewer words pass than asked for."},
        {"seed",
         "Seed N: the same seed, options and word list give the same words (for tests and "
         "games, never for passwords).",
         "N"},
        {{"o", "output"},
         "Write to FILE (replaced only when complete), not standard output.",
         "FILE"},
        {"database", "The word database (default: dbWords.mdb beside the program).", "FILE"},
    });
    if (!parser.parse(arguments)) usage(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        usage(
            QStringLiteral("'%1': unexpected argument").arg(parser.positionalArguments().front()));

    CliOptions options;
    if (parser.isSet(helpOption) || parser.isSet(QStringLiteral("help-all"))) {
        options.help = true;
        options.helpText = parser.helpText();
        return options;
    }
    if (parser.isSet(versionOption)) {
        options.version = true;
        return options;
    }

    if (parser.isSet(QStringLiteral("count")))
        options.count = wholeNumber(parser, QStringLiteral("count"));
    readLengths(parser, options);
    readLetterRules(parser, options);
    if (parser.isSet(QStringLiteral("pattern"))) {
        options.pattern = parser.value(QStringLiteral("pattern"));
        if (options.pattern.isEmpty()) usage(QStringLiteral("--pattern: must not be empty"));
    }
    readWordInfoFilters(parser, options);
    options.upper = parser.isSet(QStringLiteral("upper"));

    if (parser.isSet(QStringLiteral("layout")) && parser.isSet(QStringLiteral("separator")))
        usage(QStringLiteral("--layout and --separator: choose one layout"));
    if (parser.isSet(QStringLiteral("layout")))
        options.layout = layoutNamed(parser.value(QStringLiteral("layout")));
    if (parser.isSet(QStringLiteral("separator"))) {
        options.layout = Layout::Custom;
        options.separator = parser.value(QStringLiteral("separator"));
        if (options.separator.isEmpty()) usage(QStringLiteral("--separator: must not be empty"));
    }
    if (parser.isSet(QStringLiteral("per-line"))) {
        options.perLine = wholeNumber(parser, QStringLiteral("per-line"));
        if (*options.perLine == 0)
            usage(QStringLiteral("--per-line: '0' is not a whole number from 1 up"));
    }
    options.define = parser.isSet(QStringLiteral("define"));
    // The definitions are fields of their own line.
    if (options.define && (options.layout != Layout::MultipleLines || options.perLine))
        usage(QStringLiteral("--define: only with the lines layout, one word a line"));
    options.available = parser.isSet(QStringLiteral("available"));
    if (parser.isSet(QStringLiteral("crlf"))) options.lineEnd = text_layout::LineEnd::CrLf;
    options.unique = parser.isSet(QStringLiteral("unique"));
    if (parser.isSet(QStringLiteral("seed")))
        options.seed = wholeNumber(parser, QStringLiteral("seed"));
    options.output = parser.value(QStringLiteral("output"));
    if (parser.isSet(QStringLiteral("output")) && options.output.isEmpty())
        usage(QStringLiteral("--output: no file named"));
    options.database = parser.value(QStringLiteral("database"));
    if (parser.isSet(QStringLiteral("database")) && options.database.isEmpty())
        usage(QStringLiteral("--database: no file named"));
    return options;
}
