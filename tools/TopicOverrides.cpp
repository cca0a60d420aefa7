#include "TopicOverrides.h"

#include "WordNetIndex.h"
#include "core/Topics.h"

#include <algorithm>

namespace topic_rule {

namespace {

// The topics of one part of speech: its lexicographer files, noun.* or verb.*.
std::uint64_t topicsOfPart(std::size_t part) {
    std::uint64_t mask = 0;
    const std::string_view prefix = part == 0 ? "noun." : part == 1 ? "verb." : "";
    for (std::size_t i = 0; i < words::topics::kTopicCount; ++i)
        if (!prefix.empty() && words::topics::kTopicNames[i].starts_with(prefix))
            mask |= std::uint64_t{1} << i;
    return mask;
}

}  // namespace

Overrides::Overrides(const QString& path) {
    const QStringList lines = QString::fromUtf8(wordnet::readAll(path)).split(u'\n');
    for (int number = 1; number <= lines.size(); ++number) {
        const QString& text = lines[number - 1];
        const QString entry = text.section(u'#', 0, 0);
        if (entry.trimmed().isEmpty()) continue;
        const QStringList fields = entry.split(u'\t');
        const auto topics = words::topics::maskOf(fields.value(1).toStdString());
        const QString verdict = fields.value(2);
        if (fields.size() != 4 || fields[0].isEmpty() || !topics || *topics == 0 ||
            (verdict != u"keep" && verdict != u"drop") || fields[3].trimmed().isEmpty())
            wordnet::fail(QStringLiteral("%1:%2: not word TAB topic TAB keep|drop TAB why: %3")
                              .arg(path)
                              .arg(number)
                              .arg(text));
        QList<Line>& known = m_lines[fields[0]];
        for (const Line& line : std::as_const(known))
            if (line.topics & *topics)
                wordnet::fail(QStringLiteral("%1:%2: '%3' %4 again (line %5)")
                                  .arg(path)
                                  .arg(number)
                                  .arg(fields[0], fields[1])
                                  .arg(line.number));
        known.append({number, fields[0], fields[1], *topics, verdict == u"keep"});
    }
}

std::uint64_t Overrides::apply(const QString& word, const Bases& bases,
                               std::uint64_t topics) const {
    const auto follow = [&](const QString& entry, std::uint64_t within) {
        for (const Line& line : m_lines.value(entry)) {
            const std::uint64_t mask = line.topics & within;
            const std::uint64_t after = line.keep ? topics | mask : topics & ~mask;
            if (after != topics) m_used.insert(line.number);
            topics = after;
        }
    };
    follow(word, ~std::uint64_t{0});
    for (std::size_t part = 0; part < bases.size(); ++part)
        for (const QString& base : bases[part])
            if (base != word) follow(base, topicsOfPart(part));
    return topics;
}

QStringList Overrides::idle() const {
    QList<const Line*> idle;
    for (const QList<Line>& lines : m_lines)
        for (const Line& line : lines)
            if (!m_used.contains(line.number)) idle.append(&line);
    std::ranges::sort(idle, {}, &Line::number);
    QStringList out;
    for (const Line* line : idle)
        out << QStringLiteral("line %1: %2 %3").arg(line->number).arg(line->word, line->topic);
    return out;
}

}  // namespace topic_rule
