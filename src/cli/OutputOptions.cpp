/*
 * Maps the output options onto CliOptions, the long names "u" and "o" sharing the letters' codes,
 * and refuses clashing combinations. readOutput reads options.pronounce, so readSounds must have
 * run before it, or the pronounce check sees the default.
 */
#include "cli/OutputOptions.h"

#include "cli/CliOptions.h"

using words::layout::Layout;

namespace cli_options {

namespace {

const option kOptions[] = {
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
};

// Names match exactly; usage never returns, so no final return is needed.
Layout layoutNamed(const std::string& name) {
    if (name == "lines") return Layout::MultipleLines;
    if (name == "spaces") return Layout::Spaces;
    if (name == "commas") return Layout::Commas;
    if (name == "comma-spaces") return Layout::CommaSpaces;
    usage("--layout: '" + name + "' is not one of lines, spaces, commas, comma-spaces");
}

}  // namespace

std::span<const option> outputOptions() {
    return kOptions;
}

void readOutput(const Values& values, CliOptions& options) {
    options.upper = values.isSet('u');

    // Both options set the layout, so giving both is refused before either is read.
    if (values.isSet(Layout_) && values.isSet(Separator))
        usage("--layout and --separator: choose one layout");
    if (values.isSet(Layout_)) options.layout = layoutNamed(values.value(Layout_));
    if (values.isSet(Separator)) {
        // A separator always means the Custom layout.
        options.layout = Layout::Custom;
        options.separator = values.value(Separator);
        if (options.separator.empty()) usage("--separator: must not be empty");
    }
    if (values.isSet(PerLine)) {
        options.perLine = wholeNumber(values, PerLine);
        // wholeNumber accepts 0, so the bound from 1 up is checked here.
        if (*options.perLine == 0) usage("--per-line: '0' is not a whole number from 1 up");
    }
    options.define = values.isSet(Define);
    // The definitions are fields of their own line.
    if (options.define && (options.layout != Layout::MultipleLines || options.perLine))
        usage("--define: only with the lines layout, one word a line");
    // Pronunciations take fields of their own line, as definitions do.
    if (options.pronounce && (options.layout != Layout::MultipleLines || options.perLine))
        usage("--pronounce: only with the lines layout, one word a line");
    options.available = values.isSet(Available);
    if (values.isSet(Crlf)) options.lineEnd = words::layout::LineEnd::CrLf;
    options.unique = values.isSet(Unique);
    if (values.isSet(Seed)) options.seed = wholeNumber(values, Seed);
    // value gives "" when unset, so an empty output means standard output; an option given with no
    // name is refused, so it is not mistaken for that.
    options.output = values.value('o');
    if (values.isSet('o') && options.output.empty()) usage("--output: no file named");
    options.database = values.value(Database);
    if (values.isSet(Database) && options.database.empty()) usage("--database: no file named");
}

}  // namespace cli_options
