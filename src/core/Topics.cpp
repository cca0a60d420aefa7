/*
 * Converts comma-separated topic lists to bit masks over kTopicNames and back. maskOf takes typed
 * lists and matches each trimmed, lowered piece by full or short name, among noun and verb files
 * only. maskOfStored and namesOf use the stored form with exact names, so a mask written by
 * namesOf reads back the same.
 */
#include "core/Topics.h"

#include "core/Unicode.h"

namespace words::topics {

namespace {

// Calls `each` with every comma-separated piece of `names`.
template <typename Each>
void forEachName(std::string_view names, Each&& each) {
    // An empty list, or nothing between two commas, still yields one empty piece.
    while (true) {
        const std::size_t comma = names.find(',');
        each(names.substr(0, comma));
        if (comma == std::string_view::npos) return;
        names.remove_prefix(comma + 1);
    }
}

}  // namespace

std::string_view shortName(std::size_t i) {
    const std::string_view name = kTopicNames[i];
    // For "noun.animal" the dot is at 4, so the view starts at 5 and gives "animal".
    return name.substr(name.find('.') + 1);
}

std::optional<std::uint64_t> maskOf(std::string_view names) {
    std::uint64_t mask = 0;
    bool known = true;
    forEachName(names, [&](std::string_view typed) {
        const std::string name = unicode::lower(unicode::trimmed(typed));
        std::uint64_t found = 0;
        for (std::size_t i = 0; i < kTopicCount; ++i)
            if (isTopic(i) && (name == kTopicNames[i] || name == shortName(i)))
                found |= std::uint64_t{1} << i;
        // An empty piece, an adjective or adverb file such as "all", or an unknown name matches
        // nothing and turns the whole result into nullopt.
        if (!found) known = false;
        mask |= found;
    });
    if (!known) return std::nullopt;
    return mask;
}

std::uint64_t maskOfStored(std::string_view names) {
    std::uint64_t mask = 0;
    forEachName(names, [&mask](std::string_view name) {
        for (std::size_t i = 0; i < kTopicCount; ++i)
            if (name == kTopicNames[i]) mask |= std::uint64_t{1} << i;
    });
    return mask;
}

std::string namesOf(std::uint64_t mask) {
    std::string names;
    for (std::size_t i = 0; i < kTopicCount; ++i)
        if (mask >> i & 1) {
            // Appended piece by piece: GCC 12 at -O3 takes "" + std::string for an overlapping
            // copy (-Wrestrict), which fails the build.
            if (!names.empty()) names += ',';
            names += kTopicNames[i];
        }
    return names;
}

}  // namespace words::topics
