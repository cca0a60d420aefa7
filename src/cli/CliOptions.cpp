#include "cli/CliOptions.h"

#include <QCommandLineParser>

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
QString oneCharacter(const QCommandLineParser& parser, const QString& name) {
    const QString text = parser.value(name);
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

void readConstraint(const QCommandLineParser& parser, CliOptions& options) {
    QStringList given;
    for (const char* name : {"start", "end", "nth"}) {
        if (parser.isSet(QLatin1String(name))) given << QStringLiteral("--") + QLatin1String(name);
    }
    if (given.size() > 1)
        usage(given.join(QStringLiteral(" and ")) + QStringLiteral(": choose one constraint"));
    if (parser.isSet(QStringLiteral("nth")) != parser.isSet(QStringLiteral("is")))
        usage(QStringLiteral("--nth and --is: each needs the other"));

    word_filter::Inputs& filter = options.filter;
    if (parser.isSet(QStringLiteral("start"))) {
        filter.constraint = Constraint::FirstCharacter;
        filter.firstCharacter = oneCharacter(parser, QStringLiteral("start"));
    } else if (parser.isSet(QStringLiteral("end"))) {
        filter.constraint = Constraint::LastCharacter;
        filter.lastCharacter = oneCharacter(parser, QStringLiteral("end"));
    } else if (parser.isSet(QStringLiteral("nth"))) {
        filter.constraint = Constraint::NthLetter;
        const QString nth = parser.value(QStringLiteral("nth"));
        if (nth == u"last") {
            options.position = LetterPosition::last();
        } else {
            bool ok = false;
            const std::uint64_t n = nth.toULongLong(&ok);
            // Below 1 no word has a letter to test.
            if (!ok || n < 1 || !nth.front().isDigit())
                usage(QStringLiteral("--nth: '%1' is not 'last' or a number from 1 up").arg(nth));
            options.position = LetterPosition::number(static_cast<double>(n));
        }
        const QString is = parser.value(QStringLiteral("is"));
        if (is == u"vowel") {
            filter.letterClass = word_filter::kVowel;
        } else if (is == u"consonant") {
            filter.letterClass = word_filter::kConsonant;
        } else {
            filter.letterClass = oneCharacter(parser, QStringLiteral("is"));
        }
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
        {"start", "Only words that start with character C (any case).", "C"},
        {"end", "Only words that end with character C (any case).", "C"},
        {"nth", "Test the Nth letter (a word shorter than N: its last letter), or the last letter.",
         "N|last"},
        {"is", "What the --nth letter must be: vowel, consonant or a letter.", "WHAT"},
        {{"u", "upper"}, "Upper-case first letter, the rest lower case."},
        {"layout", "lines (default), spaces, commas or comma-spaces.", "LAYOUT"},
        {"separator", "One line, words separated by TEXT.", "TEXT"},
        {"crlf", "End lines with CR LF instead of LF."},
        {"unique", "No word twice; fails when fewer words pass than asked for."},
        {"seed", "Seed N: the same seed, options and word list give the same words.", "N"},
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
    if (parser.isSet(QStringLiteral("length"))) {
        const std::uint64_t length = wholeNumber(parser, QStringLiteral("length"));
        // No word is longer than that; the query needs a 32-bit number.
        options.length = static_cast<int>(std::min<std::uint64_t>(length, 1u << 30));
    }
    readConstraint(parser, options);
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
