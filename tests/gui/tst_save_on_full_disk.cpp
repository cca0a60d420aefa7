// Saving 99,999 words onto a file system that is full or read only: one report, no "Done.",
// the file already there as it was, nothing left behind, and the next save elsewhere works.
// The settings file on a full file system keeps its old content and the session its values.
// The file systems are small tmpfs mounts in a mount namespace of this test's own, so they
// vanish with the process whatever happens; without the rights to make them the tests skip.
#include "TestFiles.h"
#include "TestWindow.h"
#include "app/QSettingsStore.h"
#include "app/TextExportCommand.h"
#include "results/ResultsModel.h"
#include "shell/ErrorReport.h"

#include <sched.h>
#include <sys/mount.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include <cerrno>
#include <cstring>

namespace {

// Why this process cannot mount file systems of its own; "" when it can.
QString g_noMounts;

// A 64 KiB tmpfs on a fresh folder, unmounted when it goes out of scope.
class SmallFileSystem {
public:
    explicit SmallFileSystem(const QString& folder) : m_folder(folder) {
        QDir().mkpath(folder);
        m_mounted = mount("tambrel-test", QFile::encodeName(folder).constData(), "tmpfs",
                          MS_NOSUID | MS_NODEV, "size=64k,mode=0755") == 0;
        if (!m_mounted) m_error = QString::fromLocal8Bit(std::strerror(errno));
    }
    ~SmallFileSystem() {
        if (m_mounted) umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool mounted() const { return m_mounted; }
    QString error() const { return m_error; }
    bool makeReadOnly() const {
        return mount(nullptr, QFile::encodeName(m_folder).constData(), nullptr,
                     MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0;
    }

private:
    QString m_folder;
    bool m_mounted = false;
    QString m_error;
};

QStringList manyWords() {
    QStringList words;
    words.reserve(99999);
    for (int i = 0; i < 99999; ++i) words.append("word" + QString::number(i));
    return words;
}

}  // namespace

class TestSaveOnFullDisk : public QObject {
    Q_OBJECT

private:
    // Saves the list in one layout to `path`: one report naming `line` with the system's
    // reason, no "Done.", the window at rest and the folder exactly as it was.
    void checkFailedSave(TestWindow& t, const QString& path, int layout, const QString& reason,
                         int line) {
        MainWindow& w = *t.window;
        const QString folder = QFileInfo(path).path();
        const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden);
        w.Combo1->setCurrentIndex(layout);
        t.prompts.messages.clear();
        t.prompts.saveAnswers = {path};
        t.click(w.PushButton2);
        QCOMPARE(t.prompts.messageTexts(),
                 QStringList{error_report::text(reason, TextExportCommand::kLocation, line)});
        QCOMPARE(t.prompts.messages.first().title, error_report::kTitle);
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden), before);
        QCOMPARE(w.mousePointer(), MainWindow::kPointerDefault);
        QVERIFY(w.PushButton4->isEnabled());
        QCOMPARE(w.results->count(), 99999);
    }

    // After a failed save the same list saves elsewhere, whole.
    void checkSavesElsewhere(TestWindow& t) {
        const QString path = t.folder.filePath("elsewhere.txt");
        t.window->Combo1->setCurrentIndex(0);
        t.prompts.messages.clear();
        t.prompts.saveAnswers = {path};
        t.click(t.window->PushButton2);
        QCOMPARE(t.prompts.messageTexts(), QStringList{"Done."});
        const QByteArray saved = contents(path);
        QCOMPARE(saved.count("\r\n"), 99999);
        QVERIFY(saved.endsWith("word99998\r\n"));
    }

private Q_SLOTS:
    void init() {
        if (!g_noMounts.isEmpty())
            QSKIP(qPrintable("no file systems of our own here: " + g_noMounts));
    }

    void fullFileSystem() {
        TestWindow t;
        listWords(*t.window->results, manyWords());
        const SmallFileSystem disk(t.folder.filePath("full"));
        if (!disk.mounted()) QSKIP(qPrintable("cannot mount a tmpfs: " + disk.error()));
        const QString old = t.folder.filePath("full/words.txt");
        const QByteArray oldList = QByteArray("the old list\r\n").repeated(100);
        QVERIFY(writeBytes(old, oldList));

        // Replacing a file and making a new one, in a layout of many writes and in one of a
        // single long line.
        for (int layout : {0, 2}) {
            checkFailedSave(t, old, layout, "No space left on device", 204);
            if (QTest::currentTestFailed()) return;
            QCOMPARE(contents(old), oldList);
            checkFailedSave(t, t.folder.filePath("full/new.txt"), layout, "No space left on device",
                            204);
            if (QTest::currentTestFailed()) return;
        }
        checkSavesElsewhere(t);
    }

    void readOnlyFileSystem() {
        TestWindow t;
        listWords(*t.window->results, manyWords());
        const SmallFileSystem disk(t.folder.filePath("readonly"));
        if (!disk.mounted()) QSKIP(qPrintable("cannot mount a tmpfs: " + disk.error()));
        const QString old = t.folder.filePath("readonly/words.txt");
        QVERIFY(writeBytes(old, "the old list\r\n"));
        QVERIFY(disk.makeReadOnly());

        const QString added = t.folder.filePath("readonly/new.txt");
        for (int layout : {0, 2}) {
            checkFailedSave(t, old, layout,
                            "Existing file " + QDir::toNativeSeparators(old) + " is not writable",
                            130);
            if (QTest::currentTestFailed()) return;
            checkFailedSave(t, added, layout, "Read-only file system", 130);
            if (QTest::currentTestFailed()) return;
        }
        QCOMPARE(contents(old), QByteArray("the old list\r\n"));
        checkSavesElsewhere(t);
    }

    void settingsOnAFullFileSystem() {
        QTemporaryDir folder;
        const SmallFileSystem disk(folder.filePath("settings"));
        if (!disk.mounted()) QSKIP(qPrintable("cannot mount a tmpfs: " + disk.error()));
        const QString ini = folder.filePath("settings/Quorvane.ini");
        const QByteArray before = "[Tambrel]\nHow%20Many=250\n";
        QVERIFY(writeBytes(ini, before));
        // Fill every block that is left.
        QFile filler(folder.filePath("settings/filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size()) {
        }
        filler.close();

        QSettingsStore store(ini);
        store.write("How Many", QString(5000, '7'));
        QCOMPARE(store.read("How Many", "100"), QString(5000, '7'));
        QCOMPARE(store.takeFault(), "Changes to the inputs cannot be saved in " +
                                        QDir::toNativeSeparators(ini) +
                                        " and will not be remembered.");
        QCOMPARE(contents(ini), before);
        const QStringList left =
            QDir(folder.filePath("settings")).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(QSet<QString>(left.cbegin(), left.cend()),
                 (QSet<QString>{"Quorvane.ini", "filler"}));
    }
};

int main(int argc, char** argv) {
    // Mounts made from here on are seen by this process alone and vanish with it.
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr)) {
        g_noMounts = QString::fromLocal8Bit(std::strerror(errno));
    }
    QApplication app(argc, argv);
    TestSaveOnFullDisk test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_save_on_full_disk.moc"
