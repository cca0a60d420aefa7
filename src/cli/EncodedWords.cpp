#include "cli/EncodedWords.h"

#include "cli/CliOptions.h"
#include "generation/ProperCase.h"
#include "generation/StepFailure.h"
#include "generation/WordDatabase.h"
#include "generation/WordFilter.h"
#include "generation/WordInfo.h"
#include "generation/WordPack.h"
#include "generation/WordPattern.h"
#include "shell/AppFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>

#include <limits>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

// The UTF-16 of one row, into `out` (room for one unit per byte); returns its length. Plain
// ASCII, all of the shipped list, is widened byte by byte without the decoder's set-up.
qsizetype widen(QStringDecoder& decoder, QByteArrayView row, QChar* out) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(row.data());
    qsizetype i = 0;
    for (; i < row.size() && bytes[i] < 0x80; ++i) out[i] = QChar(char16_t(bytes[i]));
    if (i == row.size()) return i;
    return decoder.appendToBuffer(out, row) - out;
}

// Characters, as the window's length counts them: every byte that does not continue one.
qsizetype characters(QByteArrayView utf8) {
    qsizetype n = 0;
    for (const char byte : utf8) n += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return n;
}

// A tab and the text as one field: its lines joined, nothing in it that would end the field or
// the line.
void appendField(QByteArray& entry, QByteArrayView text) {
    entry += '\t';
    const qsizetype from = entry.size();
    entry.append(text);
    for (qsizetype i = from; i < entry.size(); ++i) {
        if (entry[i] == '\n') {
            entry.replace(i, 1, "; ");
        } else if (entry[i] == '\t' || entry[i] == '\r') {
            entry[i] = ' ';
        }
    }
}

}  // namespace

EncodedWords::EncodedWords(const WordPack& pack) : m_bytes(pack.allWords().size() + 1) {
    m_bytes.append(pack.allWords());
    m_starts.resize(std::size_t{pack.count()} + 1);
    for (std::uint32_t i = 0; i < pack.count(); ++i) m_starts[i + 1] = pack.end(i);
}

EncodedWords loadWords(const CliOptions& options) {
    const QString path = options.database.isEmpty()
                             ? app_folder::file(QStringLiteral("dbWords.mdb"))
                             : options.database;
    const QString shown = QDir::toNativeSeparators(path);
    if (!QFileInfo::exists(path))
        throw CliFailure{CliFailure::Runtime, shown + QStringLiteral(": no such file")};
    std::vector<word_filter::WordTest> tests;
    for (const LetterRule& rule : options.rules) tests.emplace_back(rule.position, rule.filter);
    const std::optional<WordPattern> pattern =
        options.pattern.isEmpty() ? std::nullopt : std::optional<WordPattern>(options.pattern);
    const bool lengths = options.minLength > 0 || options.maxLength;
    const int maxLength = options.maxLength.value_or(std::numeric_limits<int>::max());
    const bool withInfo = options.level || options.parts || options.define;

    // Rows are read as UTF-8 and tested through a view of one reused buffer: the window's own
    // tests, without a string per row.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    std::vector<QChar> buffer;
    QByteArray entry;
    std::unordered_set<std::string> written;
    EncodedWords words;
    const auto keep = [&](const WordRow& row) {
        if (lengths) {
            const qsizetype length = characters(row.word);
            if (length < options.minLength || length > maxLength) return;
        }
        // Words the information table does not know are of no level and no part of speech.
        if (options.level && (row.level == 0 || row.level > options.level)) return;
        if (options.parts && !(row.partMask & options.parts)) return;
        if (!tests.empty() || pattern) {
            if (buffer.size() < static_cast<std::size_t>(row.word.size()))
                buffer.resize(static_cast<std::size_t>(row.word.size()) * 2);
            const QStringView word(buffer.data(), widen(decoder, row.word, buffer.data()));
            // A word without the letter to test passes, as it does in the window.
            for (const word_filter::WordTest& test : tests)
                if (test(word) == word_filter::Verdict::Fails) return;
            if (pattern && !pattern->matches(word)) return;
        }
        QByteArrayView word = row.word;
        if (options.upper) {
            entry = properCase(QString::fromUtf8(word)).toUtf8();
            word = entry;
        }
        // No word twice means no two equal words as they are written: "Polish" and "polish"
        // are one word with -u, and a row the file holds twice is one word.
        if (options.unique && !written.emplace(word.data(), std::size_t(word.size())).second)
            return;
        if (!options.define) {
            words.append(word);
            return;
        }
        if (!options.upper) entry = word.toByteArray();
        appendField(entry, row.parts);
        appendField(entry, row.definitions);
        words.append(entry);
    };
    const auto noInformation = [&shown] {
        return CliFailure{CliFailure::Runtime,
                          shown + QStringLiteral(": the word database has no word information "
                                                 "(for --level, --common, --pos, --define)")};
    };
    // The packed copy, when the file has one that can be trusted, gives the very rows the walk
    // below would, in a few reads; definitions are not in it.
    if (const auto pack = options.define ? std::nullopt : word_pack::read(path)) {
        if (withInfo && !pack->withInfo()) throw noInformation();
        const bool everyWord =
            tests.empty() && !pattern && !lengths && !withInfo && !options.upper && !options.unique;
        if (everyWord) return EncodedWords(*pack);
        WordRow row;
        for (std::uint32_t i = 0; i < pack->count(); ++i) {
            row.word = pack->word(i);
            row.level = pack->level(i);
            row.partMask = pack->parts(i);
            keep(row);
        }
        return words;
    }
    WordDatabase database;
    try {
        database.open(path);
        if (withInfo && !database.hasWordInfo()) throw noInformation();
        database.forEachWord(withInfo, options.define, options.level, keep);
    } catch (const StepFailure& failure) {
        throw CliFailure{CliFailure::Runtime, shown + QStringLiteral(": ") + failure.description()};
    }
    return words;
}
