// Any word list in any of the five layouts (and an unknown one), against the plain rule of each
// layout, and read back: the words come out of the file again wherever they can be told apart.
//
// Input: a control field (byte 0: the layout, 0-5), the separator typed for the "x" layout,
// then the words, all cut at byte 0xFF (see FuzzInput).
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "results/ExportLayout.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

using export_layout::Layout;

namespace {

const QByteArray kCrLf("\r\n");

QByteArray reference(Layout layout, const QStringList& words, const QString& custom) {
    switch (layout) {
        case Layout::Unknown:
            return {};
        case Layout::MultipleLines: {
            QByteArray file;
            for (const QString& word : words) file += word.toUtf8() + kCrLf;
            return file;
        }
        case Layout::Spaces:
            return words.join(u' ').toUtf8() + kCrLf;
        case Layout::Commas:
            return words.join(u',').toUtf8() + kCrLf;
        case Layout::CommaSpaces:
            return words.join(QStringLiteral(", ")).toUtf8() + kCrLf;
        case Layout::Custom:
            return words.join(custom).toUtf8() + kCrLf;
    }
    return {};
}

bool sharesACharacter(const QStringList& words, const QString& characters) {
    for (const QString& word : words) {
        for (QChar c : characters) {
            if (word.contains(c)) return true;
        }
    }
    return false;
}

// Reads the file back as the user's next program would: lines at CR LF, words at the separator.
void checkReadBack(Layout layout, const QStringList& words, const QString& between,
                   const QByteArray& file) {
    if (layout == Layout::Unknown) return;
    if (layout == Layout::MultipleLines) {
        FUZZ_CHECK(file.isEmpty() == words.isEmpty());
        if (words.isEmpty() || sharesACharacter(words, QStringLiteral("\r\n"))) return;
        QStringList lines = QString::fromUtf8(file).split(QStringLiteral("\r\n"));
        FUZZ_CHECK(lines.takeLast().isEmpty());
        FUZZ_CHECK(lines == words);
        return;
    }
    FUZZ_CHECK(file.endsWith(kCrLf));
    const QString line = QString::fromUtf8(file.chopped(2));
    if (words.isEmpty()) {
        FUZZ_CHECK(line.isEmpty());
        return;
    }
    if (between.isEmpty() || sharesACharacter(words, between)) return;
    FUZZ_CHECK(line.split(between) == words);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 8192) return 0;
    const FuzzInput input(data, size);
    static const QString captions[] = {export_layout::kMultipleLines, export_layout::kSpaces,
                                       export_layout::kCommas, export_layout::kCommaSpaces,
                                       export_layout::kCustom};
    const int choice = input.byte(0, 0) % 6;
    const Layout layout =
        choice < 5 ? export_layout::fromCaption(captions[choice]) : Layout::Unknown;
    FUZZ_CHECK(static_cast<int>(layout) == choice);

    // A caption is matched exactly: any other text names no layout.
    const QString other = input.text(1);
    bool isCaption = false;
    for (const QString& caption : captions) isCaption = isCaption || other == caption;
    if (!isCaption) FUZZ_CHECK(export_layout::fromCaption(other) == Layout::Unknown);

    const QString custom = input.text(1);
    QStringList words;
    for (qsizetype i = 2; i < input.count(); ++i) words.append(input.text(i));

    const QByteArray file = export_layout::build(layout, words, custom);
    FUZZ_CHECK(file == reference(layout, words, custom));
    checkReadBack(layout, words, QString::fromUtf8(export_layout::separator(layout, custom)), file);
    if (layout == Layout::Unknown) FUZZ_CHECK(file.isEmpty());
    if (!file.isEmpty()) FUZZ_CHECK(file.endsWith(kCrLf));
    return 0;
}
