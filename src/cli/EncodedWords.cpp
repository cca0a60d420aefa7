#include "cli/EncodedWords.h"

#include "cli/CliOptions.h"
#include "generation/PassingRows.h"
#include "generation/ProperCase.h"
#include "generation/WordDatabase.h"
#include "shell/AppFolder.h"
#include "shell/StepFailure.h"

#include <QDir>
#include <QFileInfo>

EncodedWords loadWords(const CliOptions& options) {
    const QString path = options.database.isEmpty()
                             ? app_folder::file(QStringLiteral("dbWords.mdb"))
                             : options.database;
    const QString shown = QDir::toNativeSeparators(path);
    if (!QFileInfo::exists(path))
        throw CliFailure{CliFailure::Runtime, shown + QStringLiteral(": no such file")};
    WordDatabase database;
    try {
        database.open(path);
        database.query(options.length
                           ? WordDatabase::queryOfLength(QString::number(*options.length))
                           : WordDatabase::queryAll());
    } catch (const StepFailure& failure) {
        throw CliFailure{CliFailure::Runtime, shown + QStringLiteral(": ") + failure.description()};
    }

    // The same selection of rows the window draws among, so the two agree word for word.
    PassingRows passing(database.words(), options.position);
    passing.update(options.filter);
    EncodedWords words;
    for (std::int32_t k = 1; k <= passing.count(); ++k) {
        const QString& word = database.word(passing.row(k));
        words.append((options.upper ? properCase(word) : word).toUtf8());
    }
    return words;
}
