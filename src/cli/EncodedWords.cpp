#include "cli/EncodedWords.h"

#include "cli/CliOptions.h"
#include "generation/ProperCase.h"
#include "generation/StepFailure.h"
#include "generation/WordDatabase.h"
#include "generation/WordFilter.h"
#include "shell/AppFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>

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

}  // namespace

EncodedWords loadWords(const CliOptions& options) {
    const QString path = options.database.isEmpty()
                             ? app_folder::file(QStringLiteral("dbWords.mdb"))
                             : options.database;
    const QString shown = QDir::toNativeSeparators(path);
    if (!QFileInfo::exists(path))
        throw CliFailure{CliFailure::Runtime, shown + QStringLiteral(": no such file")};
    // Rows are read as UTF-8 and tested through a view of one reused buffer: the window's own
    // test, without a string per row.
    const word_filter::WordTest test(options.position, options.filter);
    const bool filtered = options.filter.constraint != word_filter::Constraint::None;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    std::vector<QChar> buffer;
    EncodedWords words;
    const auto keep = [&](QByteArrayView row) {
        if (filtered) {
            if (buffer.size() < static_cast<std::size_t>(row.size()))
                buffer.resize(static_cast<std::size_t>(row.size()) * 2);
            const QStringView word(buffer.data(), widen(decoder, row, buffer.data()));
            // A word without the letter to test passes, as it does in the window.
            if (test(word) == word_filter::Verdict::Fails) return;
        }
        words.append(options.upper ? properCase(QString::fromUtf8(row)).toUtf8() : row);
    };
    WordDatabase database;
    try {
        database.open(path);
        database.forEachRow(options.length
                                ? WordDatabase::queryOfLength(QString::number(*options.length))
                                : WordDatabase::queryAll(),
                            keep);
    } catch (const StepFailure& failure) {
        throw CliFailure{CliFailure::Runtime, shown + QStringLiteral(": ") + failure.description()};
    }
    return words;
}
