#include "cli/CliOptions.h"

#include "cli/FilterOptions.h"
#include "cli/HelpText.h"
#include "cli/KindOptions.h"
#include "cli/OptionValues.h"
#include "cli/OutputOptions.h"
#include "cli/SoundOptions.h"
#include "core/Unicode.h"

#include <getopt.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

using namespace cli_options;

namespace {

const option kGeneralOptions[] = {
    {"help", no_argument, nullptr, 'h'},
    {"h", no_argument, nullptr, 'h'},
    {"help-all", no_argument, nullptr, HelpAll},
    {"version", no_argument, nullptr, 'v'},
    {"v", no_argument, nullptr, 'v'},
    {"count", required_argument, nullptr, 'n'},
    {"n", required_argument, nullptr, 'n'},
};
constexpr const char* kShortOptions = ":hvn:l:uo:";

// Every option by its long name, as getopt_long takes them: one table, ended by a null row. The
// one-letter names also answer as --n, --l, ... as they always have.
const option* allOptions() {
    static const std::vector<option> table = [] {
        std::vector<option> all(std::begin(kGeneralOptions), std::end(kGeneralOptions));
        for (const std::span<const option> theme :
             {filterOptions(), outputOptions(), soundOptions(), kindOptions()})
            all.insert(all.end(), theme.begin(), theme.end());
        all.push_back({nullptr, 0, nullptr, 0});
        return all;
    }();
    return table.data();
}

bool takesNoValue(const std::string& name) {
    for (const option* o = allOptions(); o->name; ++o)
        if (name == o->name) return o->has_arg == no_argument;
    return false;
}

// Reads every option into `values`; what a well-formed command line cannot be is refused with
// the messages tambrel-words has always given.
Values readArguments(int argc, char** argv, std::string& positional) {
    const option* const options = allOptions();
    Values values;
    std::vector<std::string> unknown;
    opterr = 0;
    optind = 0;  // a fresh scan, also when called again
    while (true) {
        const int before = optind ? optind : 1;
        int index = -1;
        const int code = getopt_long(argc, argv, kShortOptions, options, &index);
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
        if (index >= 0 && longForm && name != options[index].name) {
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

std::string cli_options::nameOf(int code) {
    for (const option* o = allOptions(); o->name; ++o)
        if (o->val == code && std::strlen(o->name) > 1) return o->name;
    return std::string(1, static_cast<char>(code));
}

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
    readFilters(values, options);
    readSounds(values, options);
    readKinds(values, options);
    readOutput(values, options);
    return options;
}
