/*
 * Checks how formLoad applies a skin file found at x/o.cjs under the test folder, and where the
 * window is placed. looks grabs the shown window once and crops each named control, inset by three
 * pixels, into a map, so two windows can be compared control by control. pixelOf samples one point
 * through the control's top-level window. The tests compare a window loaded without the file
 * against one loaded with it, check that a folder or a hidden, missing or unreadable file leaves
 * the window plain, check a failed SkinFramework load, and check the shipped skin.
 */
#include "AsNobody.h"
#include "TestWindow.h"
#include "app/StartUp.h"
#include "results/ResultsView.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include <optional>

namespace {

// A skin without rules, so what changes on the window is the colours alone.
const QString kSkin;

// Creates the parent folders first, so a path such as x/o.cjs works in a fresh test folder.
// QVERIFY only returns from this helper, so a failure here is recorded but the caller carries on.
void writeFile(const QString& path, const QByteArray& content) {
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Read from the palette rather than from pixels, so it holds whether or not the widget is shown.
QColor background(const QWidget* w) {
    return w->palette().color(w->backgroundRole());
}

// The controls on the window and in its frames, as the user sees them (edges left out, where
// rounded corners show what lies behind).
QMap<QString, QImage> looks(MainWindow& w) {
    w.show();
    // An empty map on failure makes the later keys comparison fail, instead of cropping a window
    // that was never exposed.
    if (!QTest::qWaitForWindowExposed(&w)) return {};
    const QImage shot = w.grab().toImage();
    QMap<QString, QImage> images;
    QList<QWidget*> controls = w.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QGroupBox* frame : {w.Frame1, w.Frame2, w.Frame3, w.Frame4}) {
        controls += frame->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    }
    for (QWidget* c : controls) {
        if (c->objectName().isEmpty()) continue;
        // Maps to window coordinates, then shrinks by 3 pixels on each side. For example, a 100 x
        // 25 control at (10, 40) gives the 94 x 19 rectangle at (13, 43).
        const QRect inside = QRect(c->mapTo(&w, QPoint(0, 0)), c->size()).adjusted(3, 3, -3, -3);
        images.insert(c->objectName(), shot.copy(inside));
    }
    // The window itself is sampled as its top-left 6 x 6 pixels, under the name Form1 that
    // takesFace uses.
    images.insert("Form1", shot.copy(0, 0, 6, 6));
    return images;
}

QColor pixelOf(QWidget* control, QPoint at) {
    QWidget* window = control->window();
    // Grabs afresh on each call, so the pixel reflects the window as it paints now; at is in the
    // control's own coordinates.
    return window->grab().toImage().pixelColor(control->mapTo(window, at));
}

}  // namespace

class TestSkin : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void skinFileGivesTheButtonFaceAndLaysTheSkinOver() {
        TestWindow plain(TestWindow::defaultWords(), false);
        QVERIFY(formLoad(*plain.window));
        const QMap<QString, QImage> before = looks(*plain.window);

        TestWindow t(TestWindow::defaultWords(), false);
        writeFile(t.folder.filePath("x/o.cjs"), kSkin.toUtf8());
        QVERIFY(formLoad(*t.window));
        MainWindow& w = *t.window;
        const QMap<QString, QImage> after = looks(w);

        const QColor face = QApplication::palette().color(QPalette::Button);
        const QStringList takesFace = {"Form1",   "Frame1",  "Frame2",  "Frame3",
                                       "Frame4",  "Option1", "Option2", "Option3",
                                       "Option4", "Option5", "Option6", "Check1"};
        // Equal key lists mean both windows have the same named controls, so every control is
        // checked by one branch or the other.
        QCOMPARE(before.keys(), after.keys());
        for (const QString& name : before.keys()) {
            if (takesFace.contains(name)) {
                // Form1 is the window's own key in looks, so it maps to w; every other name maps
                // to the child of that name.
                QWidget* c = name == "Form1" ? &w : w.findChild<QWidget*>(name);
                QCOMPARE(background(c), face);
                QVERIFY2(after[name] != before[name], qPrintable(name));
            } else {
                // Text boxes, combo boxes, the list, the buttons and the progress bar.
                QVERIFY2(after[name] == before[name], qPrintable(name));
            }
        }
        // Makes sure looks really collected these controls, so the else branch above did cover
        // them.
        QVERIFY(before.contains("Text1") && before.contains("Combo3") &&
                before.contains("ListView1") && before.contains("PushButton5") &&
                before.contains("ProgressBar1"));

        // The skin engine took the file and laid it over the window.
        QCOMPARE(w.styleSheet(), kSkin);
        QVERIFY(w.SkinFramework1.options() & SkinFramework::kSkinWindowSurface);
        QVERIFY(w.SkinFramework1.hoverEffects());
        QVERIFY(w.SkinFramework1.smoothText());

        // The face colour where the design had white.
        const QPoint besideCaption(w.Option6->width() - 3, w.Option6->height() / 2);
        QCOMPARE(pixelOf(w.Option6, besideCaption), face);
        // The same point on the window loaded without the file is white, so the face colour comes
        // from loading the skin.
        QCOMPARE(pixelOf(plain.window->Option6, besideCaption), QColor(Qt::white));
        QCOMPARE(pixelOf(plain.window->Check1, QPoint(w.Check1->width() - 3, 3)),
                 QColor(Qt::white));
        QCOMPARE(pixelOf(w.Check1, QPoint(w.Check1->width() - 3, 3)), face);
    }

    void skinThatIsNoOrdinaryFileChangesNothing_data() {
        QTest::addColumn<QString>("made");
        QTest::newRow("absent") << QString();
        QTest::newRow("a folder") << QStringLiteral("x/o.cjs/");
        QTest::newRow("hidden") << QStringLiteral("x/.o.cjs");
        QTest::newRow("unreadable") << QStringLiteral("x/o.cjs-");
    }
    void skinThatIsNoOrdinaryFileChangesNothing() {
        QFETCH(QString, made);
        TestWindow t(TestWindow::defaultWords(), false);
        // A trailing "-" marks the unreadable row; chopped(1) strips it to get the real file name.
        const bool unreadable = made.endsWith('-');
        if (made.endsWith('/')) {
            QVERIFY(QDir(t.folder.path()).mkpath(made));
        } else if (unreadable) {
            if (!TAMBREL_POSIX) QSKIP("POSIX by nature: no file mode on Windows refuses reading");
            const QString skin = t.folder.filePath(made.chopped(1));
            writeFile(skin, kSkin.toUtf8());
            // Only the skin is closed to others; the folder and the word file stay open.
            QVERIFY(QFile::setPermissions(t.folder.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                               QFile::ExeOwner | QFile::ReadOther |
                                                               QFile::ExeOther));
            QVERIFY(QFile::setPermissions(skin, {}));
        } else if (!made.isEmpty()) {
            writeFile(t.folder.filePath(made), kSkin.toUtf8());
        }
        {
            std::optional<AsNobody> nobody;
            // emplace runs only for the unreadable row. The block ends the AsNobody object's
            // lifetime right after formLoad, before the checks below.
            if (unreadable && !nobody.emplace().bound())
                QSKIP("cannot take the rights of the user nobody");
            QVERIFY(formLoad(*t.window));
        }
        MainWindow& w = *t.window;
        QCOMPARE(background(&w), QColor(Qt::white));
        QCOMPARE(background(w.Frame2), QColor(Qt::white));
        QCOMPARE(background(w.Option3), QColor(Qt::white));
        QCOMPARE(background(w.Check1), QColor(Qt::white));
        QVERIFY(!w.SkinFramework1.hasSkin());
        // options() reads 0, so none of the flags seen in the skinned case, such as
        // kSkinWindowSurface, is set.
        QCOMPARE(w.SkinFramework1.options(), 0);
        QVERIFY(w.styleSheet().isEmpty());
    }

    void skinThatCannotBeReadIsLeftOut() {
        SkinFramework skin;
        skin.setOptions(SkinFramework::kSkinWindowSurface);
        // loadSkin returns false for a path that does not exist. applyWindow must then keep the
        // window's own style sheet and leave WA_StyledBackground off, even with kSkinWindowSurface
        // set.
        QVERIFY(!skin.loadSkin(QStringLiteral("/no/such/o.cjs"), QString()));
        QWidget window;
        window.setStyleSheet(QStringLiteral("QWidget { color: red; }"));
        skin.applyWindow(window);
        QCOMPARE(window.styleSheet(), QStringLiteral("QWidget { color: red; }"));
        QVERIFY(!window.testAttribute(Qt::WA_StyledBackground));
    }

    void shippedSkinStyles() {
        // The supplied skin is a style sheet the window takes as a whole.
        TestWindow t(TestWindow::defaultWords(), false);
        // The shipped file is read from the folder named by TAMBREL_APP_DIR and copied to where
        // formLoad looks in the test folder.
        const QString shipped = qEnvironmentVariable("TAMBREL_APP_DIR") + "/x/o.cjs";
        QFile file(shipped);
        QVERIFY(file.open(QIODevice::ReadOnly));
        writeFile(t.folder.filePath("x/o.cjs"), file.readAll());
        QVERIFY(formLoad(*t.window));
        MainWindow& w = *t.window;
        QVERIFY(w.styleSheet().contains("#Form1"));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QColor face = QApplication::palette().color(QPalette::Button);
        // A corner of the window's own surface, between the frames.
        QCOMPARE(w.grab().toImage().pixelColor(2, 2), face);
        QCOMPARE(pixelOf(w.Text1, QPoint(w.Text1->width() - 4, w.Text1->height() / 2)),
                 QColor(Qt::white));
    }

    void windowIsCentredOnTheWholePrimaryScreen() {
        TestWindow t;
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QSize size = t.window->frameGeometry().size();
        // Uses qRound of the half-difference. For example, a screen 1920 wide and a frame 801 wide
        // give 559.5, which rounds to 560, plus the screen's x.
        const QPoint expected(screen.x() + qRound((screen.width() - size.width()) / 2.0),
                              screen.y() + qRound((screen.height() - size.height()) / 2.0));
        QCOMPARE(t.window->pos(), expected);
    }
};

QTEST_MAIN(TestSkin)
#include "tst_skin.moc"
