/*
 * Tests three helpers from FileLookup on files made in a fresh QTemporaryDir that is deleted when
 * each test ends. fileExists answers true for any existing file, hidden ones included. It answers
 * false for folders, paths ending in a separator and the empty path. ordinaryFileExists also
 * refuses hidden files. firstOrdinaryFile returns the first visible file in the folder's unsorted
 * listing, or an empty string.
 */
#include "shell/FileLookup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// If the file cannot be opened, QVERIFY records the failure and returns from touch only, so the
// calling test carries on.
void touch(const QString& path, const QByteArray& content = "x") {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

}  // namespace

class TestFileLookup : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fileExistsAnswersForFilesOnly() {
        QTemporaryDir dir;
        const QString file = dir.filePath("HAND-M.CUR");
        touch(file);
        touch(dir.filePath(".hidden"));
        QVERIFY(QDir(dir.path()).mkdir("Splash"));

        QCOMPARE(fileExists(QString()), false);
        QCOMPARE(fileExists(file), true);
        // A folder path ending in a separator names no file.
        QCOMPARE(fileExists(dir.filePath("Splash") + "/"), false);
        QCOMPARE(fileExists(dir.path() + "/"), false);
        QCOMPARE(fileExists(dir.filePath("missing.cur")), false);
        QCOMPARE(fileExists(dir.filePath("no-folder/HAND-M.CUR")), false);
        // A separator after a file's own name also names nothing.
        QCOMPARE(fileExists(file + "/"), false);
        // No attribute test: a hidden file still exists.
        QCOMPARE(fileExists(dir.filePath(".hidden")), true);
    }

    void ordinaryFileLeavesOutFoldersAndHiddenFiles() {
        QTemporaryDir dir;
        // mkpath makes o.cjs a folder, so the name alone does not make it a file.
        QVERIFY(QDir(dir.path()).mkpath("x/o.cjs"));
        QCOMPARE(ordinaryFileExists(dir.filePath("x/o.cjs")), false);
        QVERIFY(QDir(dir.path()).mkpath("y"));
        // The leading dot makes this a hidden file, which ordinaryFileExists refuses even though
        // it exists.
        touch(dir.filePath("y/.o.cjs"));
        QCOMPARE(ordinaryFileExists(dir.filePath("y/.o.cjs")), false);
        touch(dir.filePath("y/o.cjs"));
        QCOMPARE(ordinaryFileExists(dir.filePath("y/o.cjs")), true);
        QCOMPARE(ordinaryFileExists(QString()), false);
        // The z folder was never made.
        QCOMPARE(ordinaryFileExists(dir.filePath("z/o.cjs")), false);
    }

    void firstOrdinaryFileTakesTheListingsFirstVisibleFile() {
        QTemporaryDir dir;
        const QString splash = dir.filePath("Splash");
        QCOMPARE(firstOrdinaryFile(splash), QString());  // no folder
        QVERIFY(QDir().mkpath(splash));
        QCOMPARE(firstOrdinaryFile(splash), QString());  // empty folder

        // Hidden files and folders are never taken, even when nothing else is there.
        touch(splash + "/.only-hidden.png");
        QVERIFY(QDir(splash).mkdir("a-folder"));
        QCOMPARE(firstOrdinaryFile(splash), QString());

        // The names are created out of alphabetical order, and the test accepts any of them as the
        // first.
        const QStringList pictures = {"b.png", "a.png", "c.bmp"};
        for (const QString& name : pictures) touch(splash + "/" + name);
        const QString first = firstOrdinaryFile(splash);
        QVERIFY2(pictures.contains(first), qPrintable(first));
        // The file system's own order, the same every time it is asked.
        QCOMPARE(first, QDir(splash).entryList(QDir::Files, QDir::Unsorted).first());
        // A second call on the unchanged folder must give the same file.
        QCOMPARE(firstOrdinaryFile(splash), first);
    }
};

QTEST_GUILESS_MAIN(TestFileLookup)
#include "tst_file_lookup.moc"
