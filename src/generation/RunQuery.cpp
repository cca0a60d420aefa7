#include "generation/RunQuery.h"

#include "core/Unicode.h"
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

QString RunQuery::queryAll(words::spelling::Spelling spelling) {
    return QString::fromStdString(words::WordDatabase::queryAll(spelling));
}

QString RunQuery::queryOfLength(const QString& lengthText, words::spelling::Spelling spelling) {
    return QString::fromStdString(
        words::WordDatabase::queryOfLength(lengthText.toStdString(), spelling));
}

void RunQuery::open(const QString& path) {
    close();
    reported([&] { m_database.open(corePath(path)); });
}

void RunQuery::query(const QString& sql) {
    closeResult();
    words::WordBlock block;
    reported([&] {
        m_database.forEachRow(sql.toStdString(), [&block](std::string_view word) {
            // Only a foreign file holds bytes that are no UTF-8; the word is kept as the list
            // will show it, so it is tested as it is shown.
            if (unicode::isValidUtf8(word))
                block.append(word);
            else
                block.append(wellFormed(word));
        });
    });
    m_words = std::move(block);
    m_hasResult = true;
}

std::string_view RunQuery::word(std::int32_t row) const {
    if (row < 1 || row > rowCount()) {
        throw StepFailure(
            QStringLiteral("Either BOF or EOF is True, or the current record has "
                           "been deleted. Requested operation requires a current "
                           "record."));
    }
    return m_words[static_cast<std::size_t>(row - 1)];
}

void RunQuery::closeResult() {
    m_words.release();
    m_hasResult = false;
}

void RunQuery::close() {
    closeResult();
    m_database.close();
}
