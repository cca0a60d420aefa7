// The settings file damaged, unreadable or unwritable: the store never crashes, never loses
// what the file held, keeps the values written in this session, and tells the fault once.
#include "AsNobody.h"
#include "TestFiles.h"
#include "app/QSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Fills `size` bytes from a generator seeded with `seed`, each drawn from 0 to 255, so a given
// seed gives the same bytes on every run and a failing case can be repeated with the same file.
QByteArray noise(int size, quint32 seed) {
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator random(seed);
    for (char& c : bytes) c = char(random.bounded(256));
    return bytes;
}

// The %1 takes the file's path with native separators, as the tests fill it; the message for an
// unreadable file ends with this same sentence.
const QString kNotSaved = "Changes to the inputs cannot be saved in %1 and will not be remembered.";

// Others may reach the folder, so that the user nobody meets only the modes of its files.
bool openToOthers(const QString& folder, bool writable = true) {
    // Owner and others may list and enter the folder, and write to it only when `writable` is set;
    // the mode replaces the old one whole, so the group is left no rights at all.
    QFile::Permissions mode =
        QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    if (writable) mode |= QFile::WriteOwner | QFile::WriteOther;
    return QFile::setPermissions(folder, mode);
}

}  // namespace

class TestSettingsFileFaults : public QObject {
    Q_OBJECT

private:
    // Owned here: made new in init and deleted in cleanup, so each test starts in an empty folder
    // of its own.
    QTemporaryDir* m_folder = nullptr;
    QString m_path;

private Q_SLOTS:
    void init() {
        m_folder = new QTemporaryDir;
        QVERIFY(m_folder->isValid());
        m_path = m_folder->filePath("Quorvane.ini");
    }
    void cleanup() {
        // Restores the owner's rights first, since a test may leave the folder without write
        // access and its entries could not then be removed when the temporary folder is deleted.
        QFile::setPermissions(m_folder->path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        delete m_folder;
    }

    void soundFileHasNoFault() {
        // QSettings writes a space in an INI key as %20, so this line holds the key "How Many".
        QVERIFY(writeBytes(m_path, "[Tambrel]\nHow%20Many=250\n"));
        QSettingsStore store(m_path);
        QCOMPARE(store.read("How Many", "100"), QString("250"));
        store.write("Letter Count", "7");
        QCOMPARE(store.takeFault(), QString());
        QVERIFY(store.damagedCopy().isEmpty());
        // Besides the INI file itself, the folder holds no copy, lock or temporary file once the
        // store is done.
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), QStringList{"Quorvane.ini"});
    }

    void garbageIsKeptAsideAndReplacedByAValidFile() {
        const QByteArray garbage = noise(3000, 11);
        QVERIFY(writeBytes(m_path, garbage));
        QSettingsStore store(m_path);
        // None of the random bytes yields this key, so the default comes back.
        QCOMPARE(store.read("How Many", "100"), QString("100"));
        store.write("How Many", "250");
        store.write("Letter Count", "7");

        // The file as it was survives byte for byte; the file itself is valid again and holds
        // what was written.
        QCOMPARE(store.damagedCopy(), m_path + ".bad");
        QCOMPARE(contents(m_path + ".bad"), garbage);
        QSettings reread(m_path, QSettings::IniFormat);
        QCOMPARE(reread.value("Tambrel/How Many").toString(), QString("250"));
        QCOMPARE(reread.value("Tambrel/Letter Count").toString(), QString("7"));
        QCOMPARE(store.read("How Many", "100"), QString("250"));

        const QString file = QDir::toNativeSeparators(m_path);
        // The path is named twice, both times with native separators; the second take after the
        // next write is empty, because the fault is told only once.
        QCOMPARE(store.takeFault(),
                 "Some of the remembered inputs in " + file +
                     " could not be read; they start from their defaults. The file as it was "
                     "is kept as " +
                     file + ".bad.");
        store.write("How Many", "9");
        QCOMPARE(store.takeFault(), QString());
    }

    void damageAroundGoodLinesLosesNoValue() {
        // Good lines sit among a junk line and an unclosed group header; both good values must
        // still be read, and the file as it was must be copied aside.
        const QByteArray damaged =
            "[Tambrel]\nHow%20Many=250\nthis line is junk\nOption3=True\n[Other\nx=1\n";
        QVERIFY(writeBytes(m_path, damaged));
        // A copy from an earlier start is never replaced.
        QVERIFY(writeBytes(m_path + ".bad", "an older copy"));
        {
            QSettingsStore store(m_path);
            QCOMPARE(store.read("How Many", "100"), QString("250"));
            QCOMPARE(store.read("Option3", "False"), QString("True"));
            store.write("Letter Count", "7");
            // With ".bad" already taken, the copy gets the next free name, ".bad1", and the
            // message names that copy.
            QCOMPARE(store.damagedCopy(), m_path + ".bad1");
            QVERIFY(store.takeFault().endsWith(QDir::toNativeSeparators(m_path) + ".bad1."));
        }
        QCOMPARE(contents(m_path + ".bad"), QByteArray("an older copy"));
        QCOMPARE(contents(m_path + ".bad1"), damaged);
        // A new store on the rewritten file finds the old values and this session's write
        // together, and reports no fault now that the file is valid.
        QSettingsStore again(m_path);
        QCOMPARE(again.read("How Many", "100"), QString("250"));
        QCOMPARE(again.read("Option3", "False"), QString("True"));
        QCOMPARE(again.read("Letter Count", "4"), QString("7"));
        again.write("Letter Count", "8");
        QCOMPARE(again.takeFault(), QString());
    }

    void readOnlyFileIsLeftAsItWas() {
        const QByteArray before = "[Tambrel]\nHow%20Many=250\nShowAgain=1\n";
        QVERIFY(writeBytes(m_path, before));
        // Read-only for both the owner and others, so that the user nobody can read the file but
        // not write it.
        QVERIFY(QFile::setPermissions(m_path, QFile::ReadOwner | QFile::ReadOther));
        QVERIFY(openToOthers(m_folder->path()));
        {
            const AsNobody nobody;
            if (!nobody.bound()) QSKIP("cannot take the rights of the user nobody");
            QSettingsStore store(m_path);
            QCOMPARE(store.read("How Many", "100"), QString("250"));
            store.write("How Many", "7");
            // The session goes on with what was typed.
            QCOMPARE(store.read("How Many", "100"), QString("7"));
            // The fault arrives with the first write that fails; the twenty writes after it add
            // none, while their last value, 19, still reads back within the session.
            QCOMPARE(store.takeFault(), kNotSaved.arg(QDir::toNativeSeparators(m_path)));
            for (int i = 0; i < 20; ++i) store.write("Letter Count", QString::number(i));
            QCOMPARE(store.read("Letter Count", "4"), QString("19"));
            QCOMPARE(store.takeFault(), QString());
        }
        QCOMPARE(contents(m_path), before);
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), QStringList{"Quorvane.ini"});
    }

    void unreadableFileStartsFromDefaultsAndStaysUntouched() {
        if (!TAMBREL_POSIX) QSKIP("POSIX by nature: no file mode on Windows refuses reading");
        const QByteArray before = "[Tambrel]\nHow%20Many=250\n";
        QVERIFY(writeBytes(m_path, before));
        // No mode bits at all: the user nobody can neither read the file nor write it, so both
        // faults come together in one message.
        QVERIFY(QFile::setPermissions(m_path, {}));
        QVERIFY(openToOthers(m_folder->path()));
        {
            const AsNobody nobody;
            if (!nobody.bound()) QSKIP("cannot take the rights of the user nobody");
            QSettingsStore store(m_path);
            QCOMPARE(store.read("How Many", "100"), QString("100"));
            store.write("How Many", "7");
            QCOMPARE(store.read("How Many", "100"), QString("7"));
            const QString file = QDir::toNativeSeparators(m_path);
            QCOMPARE(store.takeFault(), "The remembered inputs in " + file +
                                            " cannot be read; they start from their defaults. " +
                                            kNotSaved.arg(file));
            QCOMPARE(store.takeFault(), QString());
        }
        // Gives the owner read access again so that the file's bytes can be compared with what was
        // written before.
        QVERIFY(QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(contents(m_path), before);
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), QStringList{"Quorvane.ini"});
    }

    void readOnlyFolderGetsNoFileAndNoLeftovers() {
        // The folder is not writable, so the store can create no file in it, whether the settings
        // file, a lock or a temporary file.
        QVERIFY(openToOthers(m_folder->path(), false));
        {
            const AsNobody nobody;
            if (!nobody.bound()) QSKIP("cannot take the rights of the user nobody");
            QSettingsStore store(m_path);
            store.write("How Many", "7");
            QCOMPARE(store.read("How Many", "100"), QString("7"));
            QCOMPARE(store.takeFault(), kNotSaved.arg(QDir::toNativeSeparators(m_path)));
        }
        // Hidden entries are listed too, so a leftover dot-file would also fail this check.
        QVERIFY(QDir(m_folder->path())
                    .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                    .isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSettingsFileFaults)
#include "tst_settings_file_faults.moc"
