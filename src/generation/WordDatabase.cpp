/*
 * Wraps the core's word database for the window. Each call into the core goes through reported,
 * which turns a WordsFailure into a StepFailure with the same text; other exceptions pass through
 * unchanged. A query decodes every row to a QString and keeps the list for constant-time row
 * access. The list is stored only once the whole query has succeeded.
 */
#include "generation/WordDatabase.h"

#include "core/WordsFailure.h"
#include "generation/CoreText.h"
#include "generation/StepFailure.h"

namespace {

// The core's failures, as the window's error report takes them.
template <typename Call>
void reported(Call&& call) {
    try {
        call();
    } catch (const words::WordsFailure& failure) {
        throw StepFailure(QString::fromUtf8(failure.what()));
    }
}

}  // namespace

QString WordDatabase::queryAll() {
    return QString::fromStdString(words::WordDatabase::queryAll());
}

QString WordDatabase::queryOfLength(const QString& lengthText) {
    return QString::fromStdString(words::WordDatabase::queryOfLength(lengthText.toStdString()));
}

void WordDatabase::open(const QString& path) {
    // Closing first drops any earlier result and connection before the new file is opened.
    close();
    reported([&] { m_database.open(corePath(path)); });
}

void WordDatabase::query(const QString& sql) {
    // The old result is dropped before running, so if the query throws, the object is left with no
    // result and hasResult false.
    closeResult();
    std::vector<QString> words;
    // A single stateless decoder serves every row, keeping a leading U+FEFF in each word.
    FromCore text;
    reported([&] {
        m_database.forEachRow(sql.toStdString(), [&words, &text](std::string_view word) {
            words.push_back(text(word));
        });
    });
    m_words = std::move(words);
    m_hasResult = true;
}

const QString& WordDatabase::word(std::int32_t row) const {
    // Rows count from 1, so row 0 and row rowCount()+1 both throw.
    if (row < 1 || row > rowCount()) {
        throw StepFailure(
            QStringLiteral("Either BOF or EOF is True, or the current record has "
                           "been deleted. Requested operation requires a current "
                           "record."));
    }
    return m_words[static_cast<std::size_t>(row - 1)];
}

void WordDatabase::closeResult() {
    m_words = {};
    m_hasResult = false;
}

void WordDatabase::close() {
    // The result goes before the connection it came from.
    closeResult();
    m_database.close();
}
