/*
 * Drives Splash through Run, whose pause callback records the requested seconds and the splash's
 * visibility and size at that moment. It can also let a test act on the live splash in place of
 * waiting. SplashFolder points app_folder at a temporary folder for its lifetime and writes
 * flat-colour PNG pictures into its Splash folder. Together they check the splash's layout and
 * frame, the ShowAgain writes from its check box, how a stored ShowAgain is read, which files
 * count as a picture, which of several is shown, and that waitSeconds keeps events running.
 */
#include "MemorySettings.h"
#include "app/StartUp.h"
#include "shell/AppFolder.h"
#include "shell/Splash.h"
#include "shell/WindowUtilities.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// A flat fill, so any pixel of the picture area can be compared with this exact colour.
const QColor kPicture(160, 192, 224);

// An application folder of its own, with pictures in its "Splash" folder.
struct SplashFolder {
    SplashFolder() { app_folder::setOverride(dir.path()); }
    // Clears the override so later code no longer points at this temporary folder, which goes away
    // when dir is destroyed.
    ~SplashFolder() { app_folder::setOverride(QString()); }

    QString splash() const { return dir.filePath("Splash"); }
    void picture(const QString& name, QSize size) {
        QVERIFY(QDir().mkpath(splash()));
        QImage image(size, QImage::Format_RGB32);
        image.fill(kPicture);
        QVERIFY(image.save(splash() + "/" + name, "PNG"));
    }

    QTemporaryDir dir;
};

// Runs the splash with a pause that records what the splash looked like instead of waiting.
struct Run {
    explicit Run(MemorySettings& settings, std::function<void(Splash&)> during = {}) {
        // The lambda captures splash by reference before it is fully built. It is only called from
        // inside splashShow, after construction.
        Splash splash(splashChoice(settings), [&](double seconds) {
            pauses.append(seconds);
            visibleDuringPause = splash.isVisible();
            size = splash.size();
            if (during) during(splash);
        });
        splash.splashShow();
        visibleAfter = splash.isVisible();
    }
    QList<double> pauses;
    bool visibleDuringPause = false;
    // Starts true, so a false reading shows that splashShow hid the splash, not that nothing ever
    // set it.
    bool visibleAfter = true;
    QSize size;
};

}  // namespace

class TestSplash : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pictureIsShownFramedCentredAndHiddenAfterItsPause() {
        SplashFolder folder;
        folder.picture("splash.png", QSize(400, 300));  // 6000 x 4500 twips
        MemorySettings settings;
        QImage shot;
        QRect check, image;
        QPoint position;
        QString title;
        Qt::WindowFlags flags;
        Run run(settings, [&](Splash& s) {
            shot = s.grab().toImage();
            check = s.Check1->geometry();
            image = s.Image1->geometry();
            position = s.pos();
            title = s.windowTitle();
            flags = s.windowFlags();
        });
        // Expects exactly one pause: 0.4 s in a development run and 4 s otherwise.
        QCOMPARE(run.pauses, QList<double>({isDevelopmentRun() ? 0.4 : 4.0}));
        QVERIFY(run.visibleDuringPause);
        QVERIFY(!run.visibleAfter);

        // 6000 x 4800 twips; the check box's top at 4405 twips.
        QCOMPARE(run.size, QSize(400, 320));
        // The picture's 300 pixels plus a 20-pixel band make 320. The check box's top, 4405 twips
        // at 15 twips a pixel, is 293.67, rounded to 294.
        QCOMPARE(image, QRect(0, 0, 400, 320));
        QCOMPARE(check, QRect(8, 294, 281, 25));
        QCOMPARE(title, QString("Tambrel"));
        QVERIFY(flags & Qt::FramelessWindowHint);
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::SplashScreen);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(position, QPoint(screen.x() + (screen.width() - 400) / 2,
                                  screen.y() + (screen.height() - 320) / 2));

        // One-pixel lines in the window-text colour on the outermost pixels, over the picture.
        const QColor line = QGuiApplication::palette().color(QPalette::WindowText);
        // Corners and edge points of the 400 x 320 window, all with x at 0 or 399 or y at 0 or
        // 319.
        for (const QPoint at : {QPoint(0, 150), QPoint(200, 0), QPoint(399, 150), QPoint(350, 319),
                                QPoint(0, 319), QPoint(399, 0)}) {
            QCOMPARE(shot.pixelColor(at), line);
        }
        QCOMPARE(shot.pixelColor(200, 150), kPicture);
        // (398, 1) lies just inside the border, so the line is one pixel wide.
        QCOMPARE(shot.pixelColor(398, 1), kPicture);
        // The white band below the picture, and the check box's own white background.
        QCOMPARE(shot.pixelColor(350, 310), QColor(Qt::white));
        QCOMPARE(shot.pixelColor(check.right() - 2, check.top() + 2), QColor(Qt::white));
        // Showing the splash on its own writes nothing to the settings.
        QVERIFY(settings.writes.isEmpty());
    }

    void checkBoxWritesShowAgainAtEveryClick() {
        SplashFolder folder;
        folder.picture("splash.png", QSize(400, 300));
        MemorySettings settings;
        QStringList afterFirst;
        Run run(settings, [&](Splash& s) {
            const QPoint box(8, s.Check1->height() / 2);
            QTest::mouseClick(s.Check1, Qt::LeftButton, {}, box);
            afterFirst = settings.writes;
            QTest::mouseClick(s.Check1, Qt::LeftButton, {}, box);
        });
        // The first click writes "ShowAgain=1" at once, while the splash is still up, not when it
        // closes.
        QCOMPARE(afterFirst, QStringList({"ShowAgain=1"}));
        // Ticked, then cleared: the splash shows again next time.
        QCOMPARE(settings.writes, QStringList({"ShowAgain=1", "ShowAgain=0"}));
    }

    void showAgainDecidesAsANumber_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("shown");
        // Absent, zero and a non-number all show the splash. Any non-zero number, such as 1 or 2,
        // hides it, so no pause is recorded.
        QTest::newRow("absent") << QString() << true;
        QTest::newRow("0") << "0" << true;
        QTest::newRow("1") << "1" << false;
        QTest::newRow("2") << "2" << false;
        QTest::newRow("not a number") << "never" << true;
    }
    void showAgainDecidesAsANumber() {
        QFETCH(QString, stored);
        QFETCH(bool, shown);
        SplashFolder folder;
        folder.picture("splash.png", QSize(40, 30));
        MemorySettings settings;
        if (!stored.isNull()) settings.values.insert("ShowAgain", stored);
        Run run(settings);
        QCOMPARE(run.pauses.size(), shown ? 1 : 0);
        // In every row the splash is hidden once splashShow returns.
        QVERIFY(!run.visibleAfter);
    }

    void onlyAnOrdinaryReadablePictureIsShown() {
        SplashFolder folder;
        MemorySettings settings;
        QVERIFY(Run(settings).pauses.isEmpty());  // no folder

        QVERIFY(QDir().mkpath(folder.splash() + "/a-folder"));
        QVERIFY(Run(settings).pauses.isEmpty());  // nothing but a folder

        folder.picture(".hidden.png", QSize(50, 40));
        QVERIFY(Run(settings).pauses.isEmpty());  // a hidden file, even the only one

        QFile damaged(folder.splash() + "/damaged.png");
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("no picture here");
        damaged.close();
        QVERIFY(Run(settings).pauses.isEmpty());  // the loader cannot read it
        // Removed so the next run finds visible.png, while the folder and the hidden file stay in
        // place and are skipped.
        QVERIFY(damaged.remove());

        folder.picture("visible.png", QSize(60, 30));
        const Run run(settings);
        QCOMPARE(run.pauses.size(), 1);
        // The 60 x 30 picture plus the 20-pixel band gives 60 x 50.
        QCOMPARE(run.size, QSize(60, 50));
    }

    void severalPicturesShowTheFirstListed() {
        SplashFolder folder;
        const QList<QSize> sizes = {QSize(100, 50), QSize(120, 60), QSize(140, 70)};
        for (int i = 0; i < sizes.size(); ++i) {
            folder.picture(QString("picture%1.png").arg(i), sizes[i]);
        }
        // The unsorted listing order decides the choice. The digit at index 7, right after
        // "picture", picks the size: "picture1.png" gives 120 x 60 and so an expected 120 x 80.
        const QString first = QDir(folder.splash()).entryList(QDir::Files, QDir::Unsorted).first();
        const QSize expected = sizes[first.mid(7, 1).toInt()];
        MemorySettings settings;
        const Run run(settings);
        QCOMPARE(run.size, expected + QSize(0, 20));
    }

    void pauseWaitsItsTimeWhileEventsRun() {
        bool eventRan = false;
        QTimer::singleShot(5, [&] { eventRan = true; });
        QElapsedTimer clock;
        clock.start();
        // The 5 ms timer can only fire if waitSeconds processes events during its 50 ms.
        Splash::waitSeconds(0.05);
        QVERIFY(clock.elapsed() >= 50);
        QVERIFY(eventRan);
    }
};

QTEST_MAIN(TestSplash)
#include "tst_splash.moc"
