#include "TestWindow.h"

#include "TestWordDb.h"
#include "app/StartUp.h"
#include "core/WordBlock.h"
#include "generation/CoreText.h"
#include "results/ResultsModel.h"
#include "shell/AppFolder.h"

#include <QAbstractButton>
#include <QTest>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

TestWindow::TestWindow(const QStringList& words, bool load) {
    app_folder::setOverride(folder.path());
    writeWordDb(databasePath(), words);
    // Tests never wait for the splash picture.
    settings.values.insert(QStringLiteral("ShowAgain"), QStringLiteral("1"));
    // Nor do they draw from the spelling of their runner's region; a test of spellings names one.
    settings.values.insert(QStringLiteral("Spelling"), QStringLiteral("american"));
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

namespace {

// Watches a click from a thread of its own: a handler stuck in a loop never lets the window's
// own thread look at a clock. The longest click of the suites, a run of 99,999 words, takes a
// fraction of a second.
class ClickWatchdog {
public:
    ClickWatchdog(const QString& button, std::chrono::seconds limit)
        : m_thread([this, what = button.toUtf8(), limit] {
              std::unique_lock lock(m_mutex);
              if (!m_returned.wait_for(lock, limit, [this] { return m_done; })) {
                  qFatal("a click on %s did not return within %lld s: its handler runs on",
                         what.constData(), static_cast<long long>(limit.count()));
              }
          }) {}
    ~ClickWatchdog() {
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_returned.notify_one();
        m_thread.join();
    }
    ClickWatchdog(const ClickWatchdog&) = delete;
    ClickWatchdog& operator=(const ClickWatchdog&) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable m_returned;
    bool m_done = false;
    std::thread m_thread;  // last: it starts once the rest is in place
};

}  // namespace

void TestWindow::click(QAbstractButton* button) {
    const ClickWatchdog watchdog(
        button->objectName(), std::chrono::seconds(kClickLimitSeconds * TAMBREL_TEST_TIME_SCALE));
    QTest::mouseClick(button, Qt::LeftButton);
}

QStringList TestWindow::rows() const {
    QStringList texts;
    for (int r = 0; r < window->results->count(); ++r) texts.append(window->results->text(r));
    return texts;
}

void listWords(ResultsModel& results, const QStringList& words) {
    words::WordBlock block;
    for (const QString& word : words) block.append(toCore(word));
    results.appendWords(block);
}
