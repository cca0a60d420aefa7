#include "core/WordInfo.h"

#include "core/LetterToSound.h"
#include "core/PhoneCode.h"
#include "core/SqliteReading.h"
#include "core/Topics.h"
#include "core/Unicode.h"

#include <sqlite3.h>

namespace words::info {

std::optional<std::uint16_t> maskOf(std::string_view names) {
    std::uint16_t mask = 0;
    std::size_t from = 0;
    while (true) {
        std::size_t to = names.find(',', from);
        if (to == std::string_view::npos) to = names.size();
        const std::string name = unicode::lower(unicode::trimmed(names.substr(from, to - from)));
        std::size_t index = 0;
        while (index < kPartCount && kPartNames[index] != name) ++index;
        if (index == kPartCount) return std::nullopt;
        mask |= static_cast<std::uint16_t>(1u << index);
        if (to == names.size()) return mask;
        from = to + 1;
    }
}

std::uint16_t maskOfStored(std::string_view all) {
    // Compared inline: this runs for every word of a filtered list.
    std::uint16_t mask = 0;
    std::size_t from = 0;
    while (from <= all.size()) {
        std::size_t to = all.find(',', from);
        if (to == std::string_view::npos) to = all.size();
        const std::string_view name = all.substr(from, to - from);
        for (std::size_t i = 0; i < kPartCount; ++i)
            if (name == kPartNames[i]) mask |= static_cast<std::uint16_t>(1u << i);
        from = to + 1;
    }
    return mask;
}

}  // namespace words::info

namespace words {

namespace {

std::string textColumn(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text,
                              static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                : std::string();
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::size_t from = 0;
    while (true) {
        const std::size_t to = text.find(separator, from);
        pieces.push_back(text.substr(from, to - from));
        if (to == std::string::npos) return pieces;
        from = to + 1;
    }
}

}  // namespace

WordInfoReader::~WordInfoReader() {
    close();
}

bool WordInfoReader::open(const std::string& path) {
    close();
    if (!sqlite_reading::openReadOnly(path, m_db)) return false;
    // Either table tells something: a file from before the words' sounds has only the first.
    const auto prepare = [this](const char* sql, sqlite3_stmt*& statement) {
        if (sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr) != SQLITE_OK)
            statement = nullptr;
    };
    prepare("select level, pos, definitions from word_info where word = ?1", m_lookup);
    prepare("select pronunciations, topics from word_sound where word = ?1", m_sounds);
    prepare("select american from word_spellings where word = ?1", m_american);
    m_kinds.open(m_db);
    if (!isOpen()) close();
    return isOpen();
}

void WordInfoReader::close() {
    m_kinds.close();
    sqlite3_finalize(m_american);
    m_american = nullptr;
    sqlite3_finalize(m_sounds);
    m_sounds = nullptr;
    sqlite3_finalize(m_lookup);
    m_lookup = nullptr;
    sqlite3_close(m_db);
    m_db = nullptr;
}

std::optional<WordInfo> WordInfoReader::find(std::string_view word) const {
    if (!isOpen() || word.empty()) return std::nullopt;
    if (auto info = findExactly(word)) return info;
    const std::string lower = unicode::lower(word);
    return lower != word ? findExactly(lower) : std::nullopt;
}

// A damaged table reads as no information, never as a failure the user must answer.
std::optional<WordInfo> WordInfoReader::findExactly(std::string_view word) const {
    WordInfo info;
    const bool known = step(m_lookup, word);
    if (known) {
        const sqlite3_int64 level = sqlite3_column_int64(m_lookup, 0);
        if (sqlite3_column_type(m_lookup, 0) == SQLITE_INTEGER && level >= info::kLowestLevel &&
            level <= info::kHighestLevel)
            info.level = static_cast<int>(level);
        const std::string parts = textColumn(m_lookup, 1);
        if (!parts.empty()) info.parts = split(parts, ',');
        const std::string definitions = textColumn(m_lookup, 2);
        if (!definitions.empty()) info.definitions = split(definitions, '\n');
    }
    const bool sounds = readSounds(word, info);
    if (step(m_american, word)) info.american = textColumn(m_american, 0);
    info.kindOf = m_kinds.kindOf(word);
    for (sqlite3_stmt* statement : {m_lookup, m_american})
        if (statement) sqlite3_reset(statement);
    if (!known && !sounds && info.american.empty()) return std::nullopt;
    return info;
}

bool WordInfoReader::step(sqlite3_stmt* statement, std::string_view word) {
    if (!statement) return false;
    sqlite3_reset(statement);
    sqlite3_bind_text(statement, 1, word.data(), static_cast<int>(word.size()), SQLITE_STATIC);
    return sqlite3_step(statement) == SQLITE_ROW;
}

bool WordInfoReader::readSounds(std::string_view word, WordInfo& info) const {
    const bool found = step(m_sounds, word);
    // Only text is a pronunciation, as when the list is read.
    if (found && sqlite3_column_type(m_sounds, 0) == SQLITE_TEXT)
        info.pronunciations = storedPronunciations(textColumn(m_sounds, 0));
    if (found && sqlite3_column_type(m_sounds, 1) == SQLITE_INTEGER)
        info.topics = static_cast<std::uint64_t>(sqlite3_column_int64(m_sounds, 1)) &
                      ((std::uint64_t{1} << topics::kTopicCount) - 1);
    if (m_sounds) sqlite3_reset(m_sounds);
    return found;
}

std::vector<std::string> storedPronunciations(std::string_view packed) {
    std::vector<std::string> said;
    for (std::string& piece : split(sound::unpackPhones(packed), ';'))
        if (piece.find_first_not_of(" .") != std::string::npos) said.push_back(std::move(piece));
    return said;
}

namespace {

// The first text of a one-row, one-column query with one text bound; "" when none.
std::string firstText(sqlite3* db, const char* sql, std::string_view bound) {
    sqlite3_stmt* statement = nullptr;
    std::string text;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(statement, 1, bound.data(), static_cast<int>(bound.size()),
                          SQLITE_STATIC);
        if (sqlite3_step(statement) == SQLITE_ROW) text = textColumn(statement, 0);
    }
    sqlite3_finalize(statement);
    return text;
}

}  // namespace

std::optional<Pronounced> WordInfoReader::pronounce(std::string_view word) const {
    if (!m_sounds) return std::nullopt;
    // The list's pronunciation as typed, else in lower case: an entry of the word as typed
    // that only word_info holds ("Polish" beside "polish") says nothing of its sound.
    const std::string lower = unicode::lower(word);
    // Only the sounds are read: what the word means and is a kind of would cost a run that
    // rhymes a whole read of the kinds' tree.
    for (const std::string_view key : {word, std::string_view(lower)})
        if (WordInfo info; readSounds(key, info) && !info.pronunciations.empty())
            return Pronounced{Pronounced::List, std::move(info.pronunciations)};
    // The dictionary spells every word in lower case and without accents; its rules read the
    // letters a to z alone.
    const std::string key = unicode::lowerWithoutMarks(word);
    std::vector<std::string> said = storedPronunciations(
        firstText(m_db, "select pronunciations from sounds_beyond_list where word = ?1", key));
    if (!said.empty()) return Pronounced{Pronounced::Dictionary, std::move(said)};
    const auto rules = sound::LetterToSound::fromCompact(
        firstText(m_db, "select rules from letter_sounds", std::string_view()));
    std::string letters;
    for (const char c : key)
        if (c >= 'a' && c <= 'z') letters += c;
    if (!rules || letters.empty()) return std::nullopt;
    std::string guess = rules->pronounce(letters);
    if (guess.empty()) return std::nullopt;
    return Pronounced{Pronounced::Guess, {std::move(guess)}};
}

}  // namespace words
