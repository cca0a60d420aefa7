#include "generation/WordInfo.h"

#include <sqlite3.h>

#include <QFile>
#include <QFileInfo>

#include <iterator>
#include <string_view>

namespace word_info {

const QStringList& partNames() {
    static const QStringList names{
        QStringLiteral("noun"),        QStringLiteral("verb"),       QStringLiteral("adjective"),
        QStringLiteral("adverb"),      QStringLiteral("pronoun"),    QStringLiteral("preposition"),
        QStringLiteral("conjunction"), QStringLiteral("determiner"), QStringLiteral("interjection"),
    };
    return names;
}

std::optional<std::uint16_t> maskOf(QStringView names) {
    std::uint16_t mask = 0;
    for (const QStringView name : names.split(u',')) {
        const qsizetype index = partNames().indexOf(name.trimmed().toString().toLower());
        if (index < 0) return std::nullopt;
        mask |= static_cast<std::uint16_t>(1u << index);
    }
    return mask;
}

std::uint16_t maskOfStored(QByteArrayView pos) {
    // partNames() as plain bytes, compared inline: this runs for every word of a filtered list.
    static constexpr std::string_view names[] = {
        "noun",        "verb",        "adjective",  "adverb",       "pronoun",
        "preposition", "conjunction", "determiner", "interjection",
    };
    const std::string_view all(pos.data(), static_cast<std::size_t>(pos.size()));
    std::uint16_t mask = 0;
    std::size_t from = 0;
    while (from <= all.size()) {
        std::size_t to = all.find(',', from);
        if (to == std::string_view::npos) to = all.size();
        const std::string_view name = all.substr(from, to - from);
        for (std::size_t i = 0; i < std::size(names); ++i)
            if (name == names[i]) mask |= static_cast<std::uint16_t>(1u << i);
        from = to + 1;
    }
    return mask;
}

}  // namespace word_info

namespace {

QString textColumn(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? QString::fromUtf8(text, sqlite3_column_bytes(statement, column)) : QString();
}

}  // namespace

WordInfoReader::~WordInfoReader() {
    close();
}

bool WordInfoReader::open(const QString& path) {
    close();
    // Only an ordinary file: a pipe in its place would keep the caller waiting.
    if (!QFileInfo(path).isFile()) return false;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db,
                        SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(m_db, "select level, pos, definitions from word_info where word = ?1",
                           -1, &m_lookup, nullptr) != SQLITE_OK) {
        close();
        return false;
    }
    return true;
}

void WordInfoReader::close() {
    sqlite3_finalize(m_lookup);
    m_lookup = nullptr;
    sqlite3_close(m_db);
    m_db = nullptr;
}

std::optional<WordInfo> WordInfoReader::find(const QString& word) const {
    if (!m_lookup || word.isEmpty()) return std::nullopt;
    if (auto info = findExactly(word)) return info;
    const QString lower = word.toLower();
    return lower != word ? findExactly(lower) : std::nullopt;
}

std::optional<WordInfo> WordInfoReader::findExactly(const QString& word) const {
    const QByteArray key = word.toUtf8();
    sqlite3_reset(m_lookup);
    sqlite3_bind_text(m_lookup, 1, key.constData(), static_cast<int>(key.size()), SQLITE_STATIC);
    // A damaged table reads as no information, never as a failure the user must answer.
    if (sqlite3_step(m_lookup) != SQLITE_ROW) {
        sqlite3_reset(m_lookup);
        return std::nullopt;
    }
    WordInfo info;
    const sqlite3_int64 level = sqlite3_column_int64(m_lookup, 0);
    if (sqlite3_column_type(m_lookup, 0) == SQLITE_INTEGER && level >= word_info::kLowestLevel &&
        level <= word_info::kHighestLevel)
        info.level = static_cast<int>(level);
    const QString parts = textColumn(m_lookup, 1);
    if (!parts.isEmpty()) info.parts = parts.split(u',');
    const QString definitions = textColumn(m_lookup, 2);
    if (!definitions.isEmpty()) info.definitions = definitions.split(u'\n');
    sqlite3_reset(m_lookup);
    return info;
}
