#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// WordNet's rules for finding the dictionary form of an inflected word ("alders" -> "alder"):
// its exception lists first, then its detachment suffixes, then a doubled final consonant
// undone ("stopped" -> "stopp" -> "stop").
namespace base_forms {

enum class Part { Noun, Verb, Adjective, Adverb };

enum class Inflection { None, Plural, ThirdPerson, Past, Participle, Comparative, Superlative };

// What WordNet knows of one part of speech: its entries and its exception list
// (inflected form -> base forms, in the list's order).
struct Lexicon {
    QSet<QString> lemmas;
    QHash<QString, QStringList> exceptions;
};

struct BaseForm {
    QString base;
    Inflection inflection = Inflection::None;
};

// Every entry of `lexicon` the word can be a form of, each once, in the order the rules try
// them: the exception list, the word itself, the detachments, a doubled consonant undone
// ("leaves" is "leaf" and "leave"); empty when none.
QList<BaseForm> baseForms(const QString& word, Part part, const Lexicon& lexicon);

// The first of them: the entry the word is most plainly a form of (itself when it is an entry
// and no exception says otherwise); nullopt when none.
std::optional<BaseForm> baseForm(const QString& word, Part part, const Lexicon& lexicon);

// "plural of alder", "past of go", ...; "" for a word that is its own base.
QString describe(const BaseForm& form);

}  // namespace base_forms
