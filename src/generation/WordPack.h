#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// A packed copy of the word list, kept in the shipped word database beside `words` so that
// tambrel-words reads the whole list in a few calls instead of walking 61,000 rows:
//
//   create table word_pack (
//       version integer,  -- kVersion
//       rows    integer,  -- how many rows table `words` had when the copy was made
//       words   blob,     -- every text word of `words`, UTF-8, end to end, in the rows' order
//       ends    blob,     -- per word, where it ends in `words`: 32-bit little-endian
//       levels  blob,     -- per word, its level from `word_info` (0: none): one byte
//       parts   blob      -- per word, its parts of speech as a word_info mask: 16-bit LE
//   );
//
// It is only an accelerator and must never be believed when stale. Triggers on `words` and
// `word_info` empty it on any insert, update or delete; it counts only while every one of them
// exists exactly as written (a dropped and recreated table has none), while its row count agrees
// with `words`, and while its own lengths and offsets hold together. Otherwise the caller walks
// the rows as if there were no copy.
class WordPack {
public:
    std::uint32_t count() const { return static_cast<std::uint32_t>(m_ends.size()); }
    QByteArrayView word(std::uint32_t i) const {
        const std::uint32_t begin = i ? m_ends[i - 1] : 0;
        return QByteArrayView(m_words).sliced(begin, m_ends[i] - begin);
    }
    int level(std::uint32_t i) const { return static_cast<unsigned char>(m_levels[i]); }
    std::uint16_t parts(std::uint32_t i) const { return m_parts[i]; }

    // The copy as stored, or nothing when any part of it does not hold together.
    static std::optional<WordPack> fromBlobs(QByteArrayView words, QByteArrayView ends,
                                             QByteArrayView levels, QByteArrayView parts);

private:
    QByteArray m_words;
    std::vector<std::uint32_t> m_ends;
    QByteArray m_levels;
    std::vector<std::uint16_t> m_parts;
};

namespace word_pack {

constexpr int kVersion = 1;

// The statements that make the copy's triggers, one per table and change; the reader trusts a
// copy only while sqlite_master holds each of them word for word.
struct Trigger {
    const char* name;
    const char* table;
    const char* sql;
};
const std::vector<Trigger>& triggers(bool withWordInfo);

// The packed copy of the word database at `path`, read only, or nothing when the file has no
// copy that can be trusted. Never throws and never reports.
std::optional<WordPack> read(const QString& path);

}  // namespace word_pack
