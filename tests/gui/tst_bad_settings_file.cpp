// The window on a settings file it cannot keep or fully read: one message, inputs and runs that
// work all the same, and nothing lost from the file.
#include "AsNobody.h"
#include "FakeClipboard.h"
#include "ScriptedPrompts.h"
#include "TestFiles.h"
#include "TestWordDb.h"
#include "app/MainWindow.h"
#include "app/QSettingsStore.h"
#include "app/StartUp.h"
#include "generation/RandomSource.h"
#include "results/ResultsModel.h"
#include "shell/AppFolder.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// A start of the real window on a real settings file in a temporary folder.
struct Start {
    explicit Start(const QString& folder)
        : store(folder + "/Quorvane.ini"),
          window(std::make_unique<MainWindow>(
              Services{prompts, store, RandomSource::program(), clipboard})) {
        loaded = formLoad(*window);
    }
    ScriptedPrompts prompts;
    QSettingsStore store;
    FakeClipboard clipboard;
    std::unique_ptr<MainWindow> window;
    bool loaded = false;
};

}  // namespace

class TestBadSettingsFile : public QObject {
    Q_OBJECT

private:
    QTemporaryDir* m_folder = nullptr;
    QString m_ini;

private Q_SLOTS:
    void init() {
        m_folder = new QTemporaryDir;
        QVERIFY(m_folder->isValid());
        app_folder::setOverride(m_folder->path());
        writeWordDb(m_folder->filePath("dbWords.mdb"), {"apple", "by", "tea"});
        m_ini = m_folder->filePath("Quorvane.ini");
    }
    void cleanup() {
        app_folder::setOverride(QString());
        delete m_folder;
    }

    void readOnlyFileIsToldOnceAndKept() {
        const QByteArray before = "[Tambrel]\nShowAgain=1\nHow%20Many=250\nOption3=True\n";
        QVERIFY(writeBytes(m_ini, before));
        QVERIFY(QFile::setPermissions(m_ini, QFile::ReadOwner | QFile::ReadOther));
        QVERIFY(QFile::setPermissions(m_folder->path(), QFile::ReadOwner | QFile::WriteOwner |
                                                            QFile::ExeOwner | QFile::ReadOther |
                                                            QFile::ExeOther));
        {
            const AsNobody nobody;
            if (!nobody.bound()) QSKIP("cannot take the rights of the user nobody");
            Start start(m_folder->path());
            MainWindow& w = *start.window;
            QVERIFY(start.loaded);
            // What the file holds comes back.
            QCOMPARE(w.Text1->text(), QString("250"));
            QVERIFY(w.Option3->isChecked());

            // The restore writes every input back: the first failed write is told, once.
            QCOMPARE(start.prompts.messages.size(), 1);
            const auto& message = start.prompts.messages.first();
            QCOMPARE(message.text, "Changes to the inputs cannot be saved in " +
                                       QDir::toNativeSeparators(m_ini) +
                                       " and will not be remembered.");
            QCOMPARE(message.icon, MessageIcon::Exclamation);
            QCOMPARE(message.title, QString("Tambrel"));

            // Typing, choosing and running go on as usual, without another message.
            w.Text1->selectAll();
            QTest::keyClicks(w.Text1, "12");
            QCOMPARE(w.Text1->text(), QString("12"));
            w.Option6->setChecked(true);
            QTest::mouseClick(w.PushButton1, Qt::LeftButton);
            QCOMPARE(w.results->count(), 12);
            QCOMPARE(start.prompts.messages.size(), 1);
        }
        QCOMPARE(contents(m_ini), before);
    }

    void damagedFileIsToldOnceAndKeptAside() {
        const QByteArray damaged =
            "[Tambrel]\nShowAgain=1\nHow%20Many=250\nOption3=True\n\x01\x02 junk \xff\n[broken\n";
        QVERIFY(writeBytes(m_ini, damaged));
        {
            Start start(m_folder->path());
            MainWindow& w = *start.window;
            QCOMPARE(w.Text1->text(), QString("250"));
            QVERIFY(w.Option3->isChecked());
            const QString file = QDir::toNativeSeparators(m_ini);
            QCOMPARE(start.prompts.messageTexts(),
                     QStringList{"Some of the remembered inputs in " + file +
                                 " could not be read; they start from their defaults. The file "
                                 "as it was is kept as " +
                                 file + ".bad."});
            QTest::keyClicks(w.Text1, "0");
            QCOMPARE(start.prompts.messages.size(), 1);
        }
        QCOMPARE(contents(m_ini + ".bad"), damaged);
        // The file is sound again and holds every value it had, and the next start says nothing.
        QCOMPARE(QSettings(m_ini, QSettings::IniFormat).status(), QSettings::NoError);
        Start next(m_folder->path());
        QCOMPARE(next.window->Text1->text(), QString("2500"));
        QVERIFY(next.window->Option3->isChecked());
        QVERIFY(next.prompts.messages.isEmpty());
    }
};

QTEST_MAIN(TestBadSettingsFile)
#include "tst_bad_settings_file.moc"
