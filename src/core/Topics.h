#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A word's topics are the lexicographer files of WordNet that its senses are filed in
// ("noun.animal", "verb.motion"): bit i of a mask stands for kTopicNames[i], WordNet's own
// numbering. The adjective and adverb files sort by grammar, not by subject, and are no topics.
namespace words::topics {

inline constexpr std::string_view kTopicNames[] = {
    "adj.all",          "adj.pert",           "adv.all",
    "noun.tops",        "noun.act",           "noun.animal",
    "noun.artifact",    "noun.attribute",     "noun.body",
    "noun.cognition",   "noun.communication", "noun.event",
    "noun.feeling",     "noun.food",          "noun.group",
    "noun.location",    "noun.motive",        "noun.object",
    "noun.person",      "noun.phenomenon",    "noun.plant",
    "noun.possession",  "noun.process",       "noun.quantity",
    "noun.relation",    "noun.shape",         "noun.state",
    "noun.substance",   "noun.time",          "verb.body",
    "verb.change",      "verb.cognition",     "verb.communication",
    "verb.competition", "verb.consumption",   "verb.contact",
    "verb.creation",    "verb.emotion",       "verb.motion",
    "verb.perception",  "verb.possession",    "verb.social",
    "verb.stative",     "verb.weather",       "adj.ppl",
};
inline constexpr std::size_t kTopicCount = std::size(kTopicNames);

// Whether file i is a topic: a noun's or a verb's.
constexpr bool isTopic(std::size_t i) {
    return i < kTopicCount &&
           (kTopicNames[i].starts_with("noun.") || kTopicNames[i].starts_with("verb."));
}

// The mask of a comma-separated list as a user types it: "animal" (every part's file of that
// name: "body" is noun.body and verb.body), or "noun.body" alone; blanks around a name
// and case not counted. nullopt when a name is no topic.
std::optional<std::uint64_t> maskOf(std::string_view names);

// The mask of a stored list ("noun.animal,noun.food"); names it does not know add nothing.
std::uint64_t maskOfStored(std::string_view names);

// The names of a mask's topics, comma-separated, as stored; "" for none.
std::string namesOf(std::uint64_t mask);

// The name a user knows a topic by: "animal" for noun.animal.
std::string_view shortName(std::size_t i);

}  // namespace words::topics
