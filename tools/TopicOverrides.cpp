/*
 * Reads the reviewed topic-override list and applies it to topic masks. The constructor parses
 * each line into per-word entries and collects malformed or duplicate lines as problems. apply
 * runs the word's own lines on every topic, then its bases' lines limited to noun or verb topics,
 * noting in the mutable m_used every line that changed a mask. idle lists the lines never noted,
 * so it is meaningful only after apply has seen every word.
 */
#include "TopicOverrides.h"

#include "WordNetIndex.h"
#include "core/Topics.h"

#include <algorithm>

namespace topic_rule {

namespace {

// The topics whose names start with `prefix`: a part of speech's lexicographer files.
std::uint64_t topicsNamed(std::string_view prefix) {
    // Bit i stands for the topic at position i in kTopicNames.
    std::uint64_t mask = 0, bit = 1;
    for (const std::string_view name : words::topics::kTopicNames) {
        if (name.starts_with(prefix)) mask |= bit;
        bit <<= 1;
    }
    return mask;
}

}  // namespace

Overrides::Overrides(const QString& path) {
    int number = 0;
    for (const QString& text : QString::fromUtf8(wordnet::readAll(path)).split(u'\n')) {
        ++number;
        // Everything from the first '#' on is dropped.
        const QString entry = text.section(u'#', 0, 0);
        if (entry.trimmed().isEmpty()) continue;
        const QStringList fields = entry.split(u'\t');
        const auto topics = words::topics::maskOf(fields.value(1).toStdString());
        const QString verdict = fields.value(2);
        if (fields.size() != 4 || fields[0].isEmpty() || !topics ||
            (verdict != u"keep" && verdict != u"drop") || fields[3].trimmed().isEmpty()) {
            m_problems << QStringLiteral("line %1: not word TAB topic TAB keep|drop TAB why: %2")
                              .arg(number)
                              .arg(text);
            continue;
        }
        // operator[] creates the word's list even when the line is then rejected as a repeat.
        QList<Line>& known = m_lines[fields[0]];
        const auto twice = std::ranges::find_if(
            known, [&](const Line& line) { return (line.topics & *topics) != 0; });
        if (twice != known.end())
            m_problems << QStringLiteral("line %1: '%2' %3 again (line %4)")
                              .arg(number)
                              .arg(fields[0], fields[1])
                              .arg(twice->number);
        else
            known.append({number, fields[0], fields[1], *topics, verdict == u"keep"});
    }
}

std::uint64_t Overrides::apply(const QString& word, const Bases& bases,
                               std::uint64_t topics) const {
    const auto follow = [&](const QString& entry, std::uint64_t within) {
        for (const Line& line : m_lines.value(entry)) {
            const std::uint64_t mask = line.topics & within;
            // keep sets the masked bits and drop clears them: topics 0b0101 with a keep of 0b0010
            // become 0b0111.
            const std::uint64_t after = line.keep ? topics | mask : topics & ~mask;
            if (after != topics) m_used.insert(line.number);
            topics = after;
        }
    };
    const auto followAll = [&](const QStringList& entries, std::uint64_t within) {
        // The word's own lines were already applied with every topic, so they are not applied
        // again.
        for (const QString& entry : entries)
            if (entry != word) follow(entry, within);
    };
    follow(word, ~std::uint64_t{0});
    // An adjective's or an adverb's base has no topics to pass on.
    static const std::uint64_t nouns = topicsNamed("noun."), verbs = topicsNamed("verb.");
    followAll(bases[0], nouns);
    followAll(bases[1], verbs);
    return topics;
}

QStringList Overrides::idle() const {
    QList<const Line*> idle;
    for (const QList<Line>& lines : m_lines)
        for (const Line& line : lines)
            if (!m_used.contains(line.number)) idle.append(&line);
    // QHash iteration order is unspecified, so lines are sorted into file order.
    std::ranges::sort(idle, {}, &Line::number);
    QStringList out;
    for (const Line* line : idle)
        out << QStringLiteral("line %1: %2 %3").arg(line->number).arg(line->word, line->topic);
    return out;
}

}  // namespace topic_rule
