/*
 * Finds the WordNet entries an inflected word can be a form of. baseForms gathers candidates in a
 * fixed order: exception-list bases, the word itself, the part's detachment rules, and then a
 * doubled final consonant undone. Each base is kept once, with the inflection from its first
 * finding. baseForm takes the first candidate, and describe turns one into a phrase. Adverbs have
 * no rule table, so for them only the exception list and the word itself count.
 */
#include "BaseForms.h"

#include <algorithm>
#include <array>
#include <span>

namespace base_forms {

namespace {

// A word ending in `ending` may be a form of the word with that ending swapped for `replacement`,
// carrying `inflection`.
struct Detachment {
    const char* ending;
    const char* replacement;
    Inflection inflection;
};

// WordNet's own table (morphy), in its order.
constexpr std::array nounRules{
    Detachment{"s", "", Inflection::Plural},      Detachment{"ses", "s", Inflection::Plural},
    Detachment{"xes", "x", Inflection::Plural},   Detachment{"zes", "z", Inflection::Plural},
    Detachment{"ches", "ch", Inflection::Plural}, Detachment{"shes", "sh", Inflection::Plural},
    Detachment{"men", "man", Inflection::Plural}, Detachment{"ies", "y", Inflection::Plural},
};
constexpr std::array verbRules{
    Detachment{"s", "", Inflection::ThirdPerson},   Detachment{"ies", "y", Inflection::ThirdPerson},
    Detachment{"es", "e", Inflection::ThirdPerson}, Detachment{"es", "", Inflection::ThirdPerson},
    Detachment{"ed", "e", Inflection::Past},        Detachment{"ed", "", Inflection::Past},
    Detachment{"ing", "e", Inflection::Participle}, Detachment{"ing", "", Inflection::Participle},
};
constexpr std::array adjectiveRules{
    Detachment{"er", "", Inflection::Comparative},
    Detachment{"est", "", Inflection::Superlative},
    Detachment{"er", "e", Inflection::Comparative},
    Detachment{"est", "e", Inflection::Superlative},
};

// An adverb gets an empty span, so both rule loops skip it.
std::span<const Detachment> rulesOf(Part part) {
    switch (part) {
        case Part::Noun:
            return nounRules;
        case Part::Verb:
            return verbRules;
        case Part::Adjective:
            return adjectiveRules;
        case Part::Adverb:
            break;
    }
    return {};
}

// An exception list names no inflection; the form's ending and the part tell it.
Inflection inflectionOfException(const QString& word, Part part) {
    // Nouns are always plurals. Verbs go by ending: "-ing" is a participle, "-s" but not "-ss" a
    // third person ("misses"), anything else a past ("went"). Other parts are superlative on "-st"
    // ("best") and comparative otherwise ("better").
    switch (part) {
        case Part::Noun:
            return Inflection::Plural;
        case Part::Verb:
            if (word.endsWith(u"ing")) return Inflection::Participle;
            if (word.endsWith(u's') && !word.endsWith(u"ss")) return Inflection::ThirdPerson;
            return Inflection::Past;
        case Part::Adjective:
        case Part::Adverb:
            break;
    }
    return word.endsWith(u"st") ? Inflection::Superlative : Inflection::Comparative;
}

bool isDoubledConsonant(const QString& stem) {
    // Needs three letters and a repeated last letter that is not a vowel or y: "stopp" passes,
    // while "free" and "ss" do not.
    if (stem.size() < 3) return false;
    const QChar last = stem.back();
    return last == stem[stem.size() - 2] && !QStringLiteral("aeiouy").contains(last);
}

}  // namespace

QList<BaseForm> baseForms(const QString& word, Part part, const Lexicon& lexicon) {
    QList<BaseForm> forms;
    // Skips a base already listed, so the first rule that finds a base fixes its inflection.
    const auto add = [&forms](const QString& base, Inflection inflection) {
        if (std::ranges::find(forms, base, &BaseForm::base) == forms.end())
            forms.append({base, inflection});
    };
    // A base equal to the word, or one that is not itself an entry, is ignored.
    for (const QString& base : lexicon.exceptions.value(word))
        if (base != word && lexicon.lemmas.contains(base))
            add(base, inflectionOfException(word, part));
    if (lexicon.lemmas.contains(word)) add(word, Inflection::None);
    // "glass" is not the plural of "glas".
    if (part == Part::Noun && word.endsWith(u"ss")) return forms;
    const std::span<const Detachment> rules = rulesOf(part);
    for (const Detachment& rule : rules) {
        const QLatin1StringView ending(rule.ending);
        // The ending must leave at least one letter, so "s" alone finds nothing.
        if (!word.endsWith(ending) || word.size() <= ending.size()) continue;
        // For "churches", -s gives "churche" and later -ches gives "church"; only bases that are
        // entries are kept.
        const QString base = word.chopped(ending.size()) + QLatin1StringView(rule.replacement);
        if (lexicon.lemmas.contains(base)) add(base, rule.inflection);
    }
    for (const Detachment& rule : rules) {
        const QLatin1StringView ending(rule.ending);
        // Only the -ed, -ing, -er and -est rules with an empty replacement qualify; plurals and
        // third persons are never undoubled.
        const bool suffixed =
            rule.inflection != Inflection::Plural && rule.inflection != Inflection::ThirdPerson;
        if (!suffixed || *rule.replacement || !word.endsWith(ending)) continue;
        const QString stem = word.chopped(ending.size());
        // For "bigger", -er leaves "bigg", which is undone to "big" and kept if "big" is an entry.
        if (isDoubledConsonant(stem) && lexicon.lemmas.contains(stem.chopped(1)))
            add(stem.chopped(1), rule.inflection);
    }
    return forms;
}

std::optional<BaseForm> baseForm(const QString& word, Part part, const Lexicon& lexicon) {
    const QList<BaseForm> forms = baseForms(word, part, lexicon);
    if (forms.isEmpty()) return std::nullopt;
    // forms keeps the order of finding, so the front is the earliest rule's base.
    return forms.front();
}

QString describe(const BaseForm& form) {
    switch (form.inflection) {
        case Inflection::None:
            return {};
        case Inflection::Plural:
            return QStringLiteral("plural of ") + form.base;
        case Inflection::ThirdPerson:
            return QStringLiteral("present form of ") + form.base;
        case Inflection::Past:
            return QStringLiteral("past form of ") + form.base;
        case Inflection::Participle:
            return QStringLiteral("-ing form of ") + form.base;
        case Inflection::Comparative:
            return QStringLiteral("comparative of ") + form.base;
        case Inflection::Superlative:
            return QStringLiteral("superlative of ") + form.base;
    }
    return {};
}

}  // namespace base_forms
