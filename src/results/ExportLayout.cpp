/*
 * Converts between Qt types and the std::string interface of words::layout, which does the layout
 * work: inputs become UTF-8 std::strings, and the bytes that come back are copied into a
 * QByteArray.
 */
#include "results/ExportLayout.h"

namespace export_layout {

Layout fromCaption(const QString& caption) {
    return words::layout::fromCaption(caption.toStdString());
}

QByteArray separator(Layout layout, const QString& custom) {
    const std::string typed = custom.toStdString();
    const std::string_view between = words::layout::separator(layout, typed);
    // Copies the viewed bytes, so the result outlives `typed`.
    return QByteArray(between.data(), static_cast<qsizetype>(between.size()));
}

QByteArray build(Layout layout, const QStringList& words, const QString& custom, LineEnd end) {
    std::vector<std::string> plain;
    plain.reserve(static_cast<std::size_t>(words.size()));
    for (const QString& word : words) plain.push_back(word.toStdString());
    return QByteArray::fromStdString(
        words::layout::build(layout, plain, custom.toStdString(), end));
}

}  // namespace export_layout
