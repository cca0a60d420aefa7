// What `tambrel-words -o FILE` leaves behind: exactly the words in FILE, with the permissions a
// new file gets under the user's mask or those of the file it replaces, and nothing beside it,
// whether the run succeeds or fails, for root and for an ordinary user.
#include "AsNobody.h"
#include "SpecialFiles.h"
#include "TambrelWordsRun.h"
#include "TestFiles.h"
#include "TestWordDb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

const QStringList kSeeded = {"-n", "6", "--seed", "42"};
const QByteArray kSeededWords = "a\nbird\nbird\nidea\napple\nbird\n";
const QByteArray kOldWords = "the old words\n";

// Permissions written as the system's mode bits (0640: read and write for the owner, read for
// the group).
QFileDevice::Permissions permissions(int mode) {
    return QFileDevice::Permissions::fromInt(((mode & 0700) << 6) | ((mode & 070) << 1) |
                                             (mode & 07));
}

}  // namespace

class TestTambrelWordsOutput : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_words;

    WordsRun run(QStringList arguments, QProcess* process = nullptr) {
        return runTambrelWords(arguments << "--database" << m_words, process);
    }

private Q_SLOTS:
    void initTestCase() {
        m_words = m_dir.filePath("words.mdb");
        writeWordDb(m_words, {"apple", "Banana", "cats", "CAT", "tea", "by", "a", "lamp", "idea",
                              "Ark", "bird", "orange", "bed", "Éclair"});
        // The user nobody reads the database too.
        QVERIFY(QFile::setPermissions(m_dir.path(), permissions(0755)));
        QVERIFY(QFile::setPermissions(m_words, permissions(0644)));
    }

    // The file is replaced only once it is complete: until then the words go to a new file
    // beside it, made with the permissions the replaced file has, or else with those a new file
    // gets under the mask (0666 less it). A run that fails before or while writing, or cannot
    // make the new file, leaves the old file as it was, or none, and nothing else.
    void outputFile_data() {
        QTest::addColumn<bool>("asNobody");  // in a folder of the test's that nobody may write
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("oldMode");  // of the file there before, -1 for none
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("mode");         // of the file afterwards, -1 for none
        QTest::addColumn<QString>("message");  // on standard error, %1 for the file's name
        const QString tooLarge = "tambrel-words: %1: File too large\n";
        const QString noMatch = "tambrel-words: no word matches the chosen options\n";
        QTest::newRow("new, mask 022") << false << 022 << -1 << "" << 0644 << "";
        QTest::newRow("new, mask 077") << false << 077 << -1 << "" << 0600 << "";
        QTest::newRow("replaces 0640") << false << 022 << 0640 << "" << 0640 << "";
        QTest::newRow("replaces 0600") << false << 022 << 0600 << "" << 0600 << "";
        QTest::newRow("replaces 0664, mask 077") << false << 077 << 0664 << "" << 0664 << "";
        QTest::newRow("nobody, new, mask 027") << true << 027 << -1 << "" << 0640 << "";
        QTest::newRow("nobody, replaces 0604") << true << 022 << 0604 << "" << 0604 << "";
        // Root replacing another user's file gives it back to its owner, who could read it no
        // more otherwise.
        QTest::newRow("root replaces nobody's 0640")
            << false << 022 << 0640 << "nobody's file" << 0640 << "";
        QTest::newRow("root replaces nobody's of root's group")
            << false << 022 << 0640 << "nobody's file, root's group" << 0640 << "";
        QTest::newRow("root replaces its own of nobody's group")
            << false << 022 << 0640 << "root's file, nobody's group" << 0640 << "";
        QTest::newRow("no match, replacing")
            << false << 022 << 0640 << "no match" << 0640 << noMatch;
        QTest::newRow("no match, new") << false << 022 << -1 << "no match" << -1 << noMatch;
        QTest::newRow("too large, replacing")
            << false << 022 << 0640 << "too large" << 0640 << tooLarge;
        QTest::newRow("too large, new") << false << 022 << -1 << "too large" << -1 << tooLarge;
        QTest::newRow("nobody, too large")
            << true << 022 << 0644 << "too large" << 0644 << tooLarge;
        // The window writes such a file in place; the command line only ever replaces it whole.
        QTest::newRow("nobody, closed folder") << true << 022 << 0666 << "closed folder" << 0666
                                               << "tambrel-words: %1: Permission denied\n";
        // The C runtime's words, on every system.
        QTest::newRow("no folder") << false << 022 << -1 << "no folder" << -1
                                   << "tambrel-words: %1: No such file or directory\n";
    }
    void outputFile() {
        QFETCH(bool, asNobody);
        QFETCH(int, mask);
        QFETCH(int, oldMode);
        QFETCH(QString, fault);
        QFETCH(int, mode);
        QFETCH(QString, message);
        if (!TAMBREL_POSIX && (asNobody || fault == "too large"))
            QSKIP("POSIX by nature: another user's rights, a file size limit");
        QTemporaryDir folder;
        const QString file = folder.filePath(fault == "no folder" ? "none/words.txt" : "words.txt");
        const auto makeOldFile = [&] {
            return writeBytes(file, kOldWords) && QFile::setPermissions(file, permissions(oldMode));
        };
        // Root's file, open to everyone, in a folder closed to new files; else nobody's own.
        const bool closed = fault == "closed folder";
        const bool othersFile = fault.contains("'s file");
        if (oldMode >= 0 && (!asNobody || closed) && !othersFile) QVERIFY(makeOldFile());
        QVERIFY(QFile::setPermissions(folder.path(), permissions(closed ? 0555 : 0777)));
        if (othersFile) {
            if (!TAMBREL_POSIX) QSKIP("POSIX by nature: another user's file");
            {
                const AsNobody nobody;
                if (!nobody.bound()) QSKIP("cannot take the rights of the user nobody");
                QVERIFY(makeOldFile());
            }
            if (QFileInfo(file).ownerId() == QFileInfo(folder.path()).ownerId())
                QSKIP("only root can make a file of another user's");
            // Owner and group each apart: either one differing must be given back.
            if (fault.endsWith("root's group"))
                QCOMPARE(QProcess::execute("chgrp", {"0", file}), 0);
            if (fault.startsWith("root's")) QCOMPARE(QProcess::execute("chown", {"0", file}), 0);
        }
        // Read now: QFileInfo reads the file's status only when first asked.
        const QFileInfo before(file);
        const auto owner = before.ownerId();
        const auto group = before.groupId();
        QStringList arguments = {"-n", fault == "too large" ? "1000" : "6", "--seed", "42", "-o",
                                 file};
        if (fault == "no match") arguments.append({"--start", "z"});
        QProcess process;
        if (asNobody) {
            {
                const AsNobody nobody;
                if (!nobody.bound()) QSKIP("cannot take the rights of the user nobody");
                if (oldMode >= 0 && !closed) QVERIFY(makeOldFile());
            }
            QVERIFY(AsNobody::startAsNobody(process));
        }
        WordsRun r;
        {
            const FileCreationMask creationMask(mask);
            std::optional<FileSizeLimit> limit;
            if (fault == "too large") limit.emplace(1000);
            r = run(arguments, &process);
        }
        QCOMPARE(QDir::fromNativeSeparators(r.err), QString(message).replace("%1", file));
        QCOMPARE(r.status, message.isEmpty() ? 0 : 1);
        QCOMPARE(r.out, QByteArray());
        if (mode < 0) {
            QVERIFY(!QFileInfo::exists(file));
        } else {
            QCOMPARE(contents(file), message.isEmpty() ? kSeededWords : kOldWords);
            if (TAMBREL_POSIX)
                QCOMPARE(QString::number(fileMode(file), 8), QString::number(mode, 8));
            if (othersFile) {
                const QFileInfo after(file);
                QCOMPARE(after.ownerId(), owner);
                QCOMPARE(after.groupId(), group);
            }
        }
        QCOMPARE(
            QDir(folder.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            mode < 0 ? QStringList() : QStringList{"words.txt"});
    }

    // A link is followed: the file it points to is replaced and the link stays. A link to a
    // device is written in place, and nothing goes to standard output.
    void outputThroughLinks() {
        if (!TAMBREL_POSIX) QSKIP("POSIX by nature: symbolic links and /dev/null");
        QTemporaryDir folder;
        const QString target = folder.filePath("target.txt"), link = folder.filePath("link.txt");
        QVERIFY(writeBytes(target, QByteArray(200, 'x')));
        QVERIFY(QFile::link(target, link));
        QCOMPARE(run(QStringList(kSeeded) << "-o" << link).out, QByteArray());
        QCOMPARE(contents(target), kSeededWords);
        QVERIFY(QFileInfo(link).isSymLink());

        const QString toNull = folder.filePath("null");
        QVERIFY(QFile::link("/dev/null", toNull));
        const WordsRun r = run(QStringList(kSeeded) << "-o" << toNull);
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, QByteArray());
        QVERIFY(QFileInfo(toNull).isSymLink());
    }
};

QTEST_GUILESS_MAIN(TestTambrelWordsOutput)
#include "tst_tambrel_words_output.moc"
