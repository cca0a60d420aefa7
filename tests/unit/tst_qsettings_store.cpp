#include "app/QSettingsStore.h"
#include "app/SettingsLocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The settings location of this test: a temporary folder set before anything asks Qt where
// the user's configuration lives, so the real user's settings are never touched; where the
// platform's store is not a file (the registry), the location the test run names in
// TAMBREL_SETTINGS.
QTemporaryDir* configHome = nullptr;

QString expectedFile() {
    return configHome->filePath(QStringLiteral("Quorvane/Quorvane.ini"));
}

// The platform's store, read and written around the program's own code.
std::unique_ptr<QSettings> platformStore(const SettingsLocation& location) {
    return std::make_unique<QSettings>(location.path, location.format);
}

// Child-process mode: writes `count` values to its own key and to a key shared with a
// sibling writer, as a second running copy of the program would.
int runWriter(const QString& iniPath, const QString& name, int count) {
    QSettingsStore store(iniPath);
    for (int i = 0; i < count; ++i) {
        const QString value = name + QLatin1Char(':') + QString::number(i);
        store.write(name, value);
        store.write(QStringLiteral("Shared"), value);
    }
    return 0;
}

}  // namespace

class TestQSettingsStore : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // Refuse to run at all unless the store really lands in the temporary folder or the
        // location named for this test.
        const SettingsLocation location = settings_location::user();
        const QString named = qEnvironmentVariable("TAMBREL_SETTINGS");
        // The platform's own store: an INI file on POSIX systems, the registry on Windows.
        QCOMPARE(location.format, TAMBREL_POSIX ? QSettings::IniFormat : QSettings::NativeFormat);
        if (location.format == QSettings::IniFormat && named.isEmpty())
            QCOMPARE(location.path, expectedFile());
        else
            QCOMPARE(location.path, named);
        QSettingsStore probe;
        QCOMPARE(probe.fileName(), platformStore(location)->fileName());
        cleanup();
    }

    void cleanup() {
        platformStore(settings_location::user())->clear();
        QFile::remove(expectedFile());
    }

    void absentKeysReadTheirDefaultAndWritesComeBack() {
        QSettingsStore store;
        QCOMPARE(store.read(QStringLiteral("How Many"), QStringLiteral("100")),
                 QStringLiteral("100"));
        store.write(QStringLiteral("How Many"), QString());
        // An empty text is a value like any other, not an absent key.
        QCOMPARE(store.read(QStringLiteral("How Many"), QStringLiteral("100")), QString());
        // Written through at once: a second store on the file sees it without any save.
        QSettingsStore other;
        QCOMPARE(other.read(QStringLiteral("How Many"), QStringLiteral("100")), QString());
    }

    void textsSurviveVerbatim_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("comma") << "1,000";
        QTest::newRow("comma space") << "a, b";
        QTest::newRow("spaces around") << "  12  ";
        QTest::newRow("quotes") << "\"x\"";
        QTest::newRow("equals") << "a=b";
        QTest::newRow("semicolon") << ";x";
        QTest::newRow("hash") << "#x";
        QTest::newRow("at") << "@Variant(x)";
        QTest::newRow("backslash") << "C:\\x\\o";
        QTest::newRow("brackets") << "[Tambrel]";
        QTest::newRow("non-latin") << "café ß ж";
        QTest::newRow("newline") << "a\nb";
        QTest::newRow("True") << "True";
        QTest::newRow("minus one") << "-1";
    }
    void textsSurviveVerbatim() {
        QFETCH(QString, text);
        {
            QSettingsStore writer;
            writer.write(QStringLiteral("Letter Count"), text);
        }
        QSettingsStore reader;
        QCOMPARE(reader.read(QStringLiteral("Letter Count"), QStringLiteral("4")), text);
    }

    // The INI file on Linux, the registry key on Windows: the group "Tambrel", one plain text
    // value a key, there the moment it is written.
    void storeIsThePlatformsStoreWithTheTambrelGroup() {
        QSettingsStore store;
        store.write(QStringLiteral("Option1"), QStringLiteral("True"));
        store.write(QStringLiteral("Nth Letter"), QStringLiteral("4"));
        const auto file = platformStore(settings_location::user());
        QCOMPARE(file->childGroups(), QStringList{QStringLiteral("Tambrel")});
        QCOMPARE(file->value(QStringLiteral("Tambrel/Option1")).toString(), QStringLiteral("True"));
        QCOMPARE(file->value(QStringLiteral("Tambrel/Nth Letter")).toString(), QStringLiteral("4"));
    }

    // TAMBREL_SETTINGS moves the store, in the platform's own form: another file, another key.
    void aNamedLocationTakesThePlaceOfTheUsersStore() {
        const SettingsLocation before = settings_location::user();
        const QString named = before.format == QSettings::IniFormat
                                  ? configHome->filePath(QStringLiteral("named/Tambrel.ini"))
                                  : before.path + QStringLiteral("\\Named");
        const QByteArray saved = qgetenv("TAMBREL_SETTINGS");
        qputenv("TAMBREL_SETTINGS", named.toUtf8());
        {
            QSettingsStore store;
            store.write(QStringLiteral("How Many"), QStringLiteral("17"));
        }
        if (saved.isEmpty())
            qunsetenv("TAMBREL_SETTINGS");
        else
            qputenv("TAMBREL_SETTINGS", saved);
        QSettings there(named, before.format);
        QCOMPARE(there.value(QStringLiteral("Tambrel/How Many")).toString(), QStringLiteral("17"));
        there.clear();
        QVERIFY(!platformStore(before)->contains(QStringLiteral("Tambrel/How Many")));
    }

    void twoStoresOnOneFileSeeEachOthersWrites() {
        QSettingsStore first;
        QSettingsStore second;
        first.write(QStringLiteral("How Many"), QStringLiteral("250"));
        second.write(QStringLiteral("Letter Count"), QStringLiteral("7"));
        // Each write replaces only its own key: the second store's sync keeps the first's.
        QCOMPARE(first.read(QStringLiteral("Letter Count"), QString()), QStringLiteral("7"));
        QCOMPARE(second.read(QStringLiteral("How Many"), QString()), QStringLiteral("250"));
        second.write(QStringLiteral("How Many"), QStringLiteral("9"));
        QCOMPARE(first.read(QStringLiteral("How Many"), QString()), QStringLiteral("9"));
    }

    void twoProcessesWritingAtOnceLeaveAValidFile() {
        const QString path = configHome->filePath(QStringLiteral("writers/Quorvane.ini"));
        QDir().mkpath(QFileInfo(path).path());
        constexpr int kWrites = 150;
        std::unique_ptr<QProcess> writers[2];
        const QString names[2] = {QStringLiteral("First"), QStringLiteral("Second")};
        for (int i = 0; i < 2; ++i) {
            writers[i] = std::make_unique<QProcess>();
            writers[i]->start(
                QCoreApplication::applicationFilePath(),
                {QStringLiteral("--writer"), path, names[i], QString::number(kWrites)});
        }
        for (auto& writer : writers) {
            QVERIFY(writer->waitForFinished(120000));
            QCOMPARE(writer->exitStatus(), QProcess::NormalExit);
            QCOMPARE(writer->exitCode(), 0);
        }
        QSettings file(path, QSettings::IniFormat);
        QCOMPARE(file.status(), QSettings::NoError);
        const QString last = QString::number(kWrites - 1);
        // Neither copy lost the other's key, and the shared key holds one whole final value.
        QCOMPARE(file.value(QStringLiteral("Tambrel/First")).toString(),
                 QStringLiteral("First:") + last);
        QCOMPARE(file.value(QStringLiteral("Tambrel/Second")).toString(),
                 QStringLiteral("Second:") + last);
        const QString shared = file.value(QStringLiteral("Tambrel/Shared")).toString();
        QVERIFY2(
            shared == QStringLiteral("First:") + last || shared == QStringLiteral("Second:") + last,
            qPrintable(shared));
        QCOMPARE(file.allKeys().size(), 3);
    }
};

int main(int argc, char** argv) {
    if (argc == 5 && qstrcmp(argv[1], "--writer") == 0) {
        QCoreApplication app(argc, argv);
        return runWriter(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                         QByteArray(argv[4]).toInt());
    }
    QTemporaryDir dir;
    if (!dir.isValid()) return 1;
    configHome = &dir;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Quorvane"));
    TestQSettingsStore test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_qsettings_store.moc"
