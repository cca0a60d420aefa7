/*
 * Brings the core word-information reader over to Qt. Part-of-speech names are converted once into
 * a QStringList, and masks are computed from the UTF-8 of the given names. Entries that are found
 * come back with their parts and definitions converted through FromCore.
 */
#include "generation/WordInfo.h"

#include "generation/CoreText.h"

namespace word_info {

const QStringList& partNames() {
    // The lambda runs once, on the first call; every later call returns the same list.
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
    // The level passes through unchanged, while both string lists are converted piece by piece in
    // their stored order.
    return WordInfo{found->level, texts(found->parts), texts(found->definitions)};
}
