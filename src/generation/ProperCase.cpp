#include "generation/ProperCase.h"

#include "core/ProperCase.h"
#include "generation/CoreText.h"

QString properCase(const QString& word) {
    // A surrogate without its other half (never in a word of the database, but a QString can
    // hold one) has no UTF-8: it stays as it is, and the text around it is cased in pieces.
    QString result;
    result.reserve(word.size());
    bool atStart = true;
    qsizetype from = 0;
    FromCore fromCore;
    const auto piece = [&](qsizetype to) {
        if (to == from) return;
        const QStringView text = QStringView(word).sliced(from, to - from);
        result += fromCore(words::properCase(text.toUtf8().toStdString(), atStart));
    };
    for (qsizetype i = 0; i < word.size(); ++i) {
        const QChar c = word[i];
        if (c.isHighSurrogate() && i + 1 < word.size() && word[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        if (!c.isSurrogate()) continue;
        piece(i);
        result += c;
        atStart = false;
        from = i + 1;
    }
    piece(word.size());
    return result;
}
