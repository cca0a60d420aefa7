/*
 * Converts the core word-information reader's results into Qt types for the window; find() copies
 * one word's record into a WordInfo, whose topicsOfPart() picks the topics filed under one part of
 * speech.
 */
#include "results/WordDetails.h"

#include "generation/CoreText.h"

#include "core/Pronunciation.h"
#include "core/Topics.h"

namespace word_info {

const QStringList& partNames() {
    // Built on the first call and kept, so the returned reference stays valid for the program's
    // life.
    static const QStringList names = [] {
        QStringList all;
        for (const std::string_view name : kPartNames)
            all.append(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        return all;
    }();
    return names;
}

std::optional<std::uint16_t> maskOf(QStringView names) {
    return words::info::maskOf(names.toUtf8().toStdString());
}

}  // namespace word_info

namespace {

QStringList texts(const std::vector<std::string>& pieces) {
    QStringList all;
    all.reserve(static_cast<qsizetype>(pieces.size()));
    FromCore text;
    for (const std::string& piece : pieces) all.append(text(piece));
    return all;
}

}  // namespace

bool WordInfoReader::open(const QString& path) {
    return m_reader.open(corePath(path));
}

std::optional<WordInfo> WordInfoReader::find(const QString& word) const {
    const auto found = m_reader.find(word.toStdString());
    if (!found) return std::nullopt;
    // Members go in declaration order: pronunciation, syllables, topics, kindOf and american start
    // empty or zero and are filled below.
    WordInfo info{found->level, texts(found->parts), texts(found->definitions), {}, 0, 0, {}, {}};
    // Only the first pronunciation counts; without one both stay at "not known".
    if (!found->pronunciations.empty()) {
        const std::string& first = found->pronunciations.front();
        info.pronunciation = QString::fromStdString(words::sound::ipa(first));
        info.syllables = words::sound::syllables(first);
    }
    info.topics = found->topics;
    info.kindOf = FromCore()(found->kindOf);
    info.american = FromCore()(found->american);
    return info;
}

QStringList WordInfo::topicsOfPart(qsizetype i) const {
    // A noun's topics are the noun files, a verb's the verb files.
    const QString prefix = parts.value(i) + u'.';
    QStringList names;
    for (std::size_t t = 0; t < words::topics::kTopicCount; ++t) {
        const QString name =
            QString::fromUtf8(words::topics::kTopicNames[t].data(),
                              static_cast<qsizetype>(words::topics::kTopicNames[t].size()));
        // Bit t of the mask stands for kTopicNames[t]; e.g. for the part "noun" a set name such as
        // "noun.animal" gives "animal".
        if (topics >> t & 1 && name.startsWith(prefix)) names << name.mid(prefix.size());
    }
    return names;
}
