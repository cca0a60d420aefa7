/*
 * Declares --kind-of and --senses and reads them into CliOptions. askedOf parses the
 * comma-separated nouns and, on failure, fills bad with the entry it rejected, which the usage
 * message quotes.
 */
#include "cli/KindOptions.h"

#include "cli/CliOptions.h"
#include "core/Unicode.h"

namespace cli_options {

namespace {

const option kOptions[] = {
    {"kind-of", required_argument, nullptr, KindOf},
    {"senses", required_argument, nullptr, Senses},
};

}  // namespace

std::span<const option> kindOptions() {
    return kOptions;
}

void readKinds(const Values& values, CliOptions& options) {
    if (values.isSet(KindOf)) {
        const std::string list = values.value(KindOf);
        std::string bad;
        const auto asked = words::kinds::askedOf(list, bad);
        if (!asked)
            usage("--kind-of: '" + bad +
                  "' is no noun, or no sense of one (NOUN, or NOUN.N for its Nth sense from 1; "
                  "comma-separated)");
        options.kindOf = *asked;
    }
    if (values.isSet(Senses)) {
        // Spaces are trimmed before the empty check, so --senses '  ' is refused as well.
        options.senses = std::string(unicode::trimmed(values.value(Senses)));
        if (options.senses->empty()) usage("--senses: a noun, please, not ''");
    }
}

}  // namespace cli_options
