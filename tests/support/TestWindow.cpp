#include "TestWindow.h"

#include "TestWordDb.h"
#include "app/StartUp.h"
#include "results/ResultsModel.h"
#include "shell/AppFolder.h"

#include <QAbstractButton>
#include <QTest>

TestWindow::TestWindow(const QStringList& words, bool load) {
    app_folder::setOverride(folder.path());
    writeWordDb(databasePath(), words);
    // Tests never wait for the splash picture.
    settings.values.insert(QStringLiteral("ShowAgain"), QStringLiteral("1"));
    if (load) {
        start();
    } else {
        makeWindow();
    }
}

void TestWindow::makeWindow() {
    // As in a new process: the generator in the same state at every start until seeded.
    RandomSource::program().seed(12345);
    window.reset();
    window = std::make_unique<MainWindow>(
        Services{prompts, settings, RandomSource::program(), clipboard,
                 [this](const QUrl& page) { openedPages.append(page); }});
}

void TestWindow::start() {
    makeWindow();
    loaded = formLoad(*window);
    if (fixedSeed) RandomSource::program().seed(12345);
}

TestWindow::~TestWindow() {
    window.reset();
    app_folder::setOverride(QString());
}

QStringList TestWindow::defaultWords() {
    return {QStringLiteral("apple"), QStringLiteral("Banana"), QStringLiteral("cats"),
            QStringLiteral("tea"),   QStringLiteral("by"),     QStringLiteral("a"),
            QStringLiteral("lamp"),  QStringLiteral("idea"),   QStringLiteral("bird"),
            QStringLiteral("café")};
}

QString TestWindow::databasePath() const {
    return folder.filePath(QStringLiteral("dbWords.mdb"));
}

void TestWindow::click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

QStringList TestWindow::rows() const {
    QStringList texts;
    for (int r = 0; r < window->results->count(); ++r) texts.append(window->results->text(r));
    return texts;
}
