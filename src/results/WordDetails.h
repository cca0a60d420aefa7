#pragma once

#include "core/WordInfo.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <optional>

// The window's side of the word information (core/WordInfo.h).
namespace word_info {

using namespace words::info;

const QStringList& partNames();
// The mask of a comma-separated list of part names (blanks around a name and case not counted);
// nullopt when a name is none of partNames().
std::optional<std::uint16_t> maskOf(QStringView names);
// The mask of a `pos` field as the table stores it (see words::info::maskOfStored).
inline std::uint16_t maskOfStored(QByteArrayView pos) {
    return words::info::maskOfStored(std::string_view(pos.data(), std::size_t(pos.size())));
}

}  // namespace word_info

struct WordInfo {
    int level = 0;            // 0: not known
    QStringList parts;        // as stored, most frequent sense first
    QStringList definitions;  // definitions[i] goes with parts[i]; may be shorter
    QString pronunciation;    // "/əˈbaʊt/"; empty: not known
    int syllables = 0;        // of that pronunciation
    // The topics a part of speech's senses are filed under ("animal", "food"), for parts[i].
    QStringList topicsOfPart(qsizetype i) const;
    std::uint64_t topics = 0;  // a core/Topics.h mask
    QString kindOf;            // what it is a kind of first of all, as a noun; empty: nothing
    QString american;          // how American English spells the word, when otherwise: "color"
};

// Reads word information for single words (a tooltip), read only. Never throws and never
// reports: a file without a readable `word_info` table simply has no information.
class WordInfoReader {
public:
    // True when the file holds a readable information table.
    bool open(const QString& path);
    bool isOpen() const { return m_reader.isOpen(); }
    void close() { m_reader.close(); }

    // The word as listed; a word shown with its first letter in upper case is found too.
    std::optional<WordInfo> find(const QString& word) const;

private:
    words::WordInfoReader m_reader;
};
