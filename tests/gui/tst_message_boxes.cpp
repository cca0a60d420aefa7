// The real message box: where it stands and whether its lines show whole.
#include "app/GenerationCommand.h"
#include "shell/ErrorReport.h"
#include "shell/QtPrompts.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {

struct Shown {
    QRect box;
    QRect screen;
    int neededHeight = 0;     // what the text needs at the width it was given
    int unwrappedHeight = 0;  // what it needs with every line whole
};

// Shows the message through the real prompts, reads the open box, and answers it.
Shown show(QWidget* parent, const QString& text) {
    Shown shown;
    QTimer::singleShot(0, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        shown.box = box->frameGeometry();
        shown.screen = box->screen()->availableGeometry();
        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        shown.neededHeight = label->heightForWidth(label->width());
        QLabel unwrapped(label->text());
        unwrapped.setFont(label->font());
        shown.unwrappedHeight = unwrapped.sizeHint().height();
        box->accept();
    });
    QtPrompts(parent).message(text, MessageIcon::Exclamation, QStringLiteral("Tambrel"));
    return shown;
}

}  // namespace

class TestMessageBoxes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void beforeTheWindowShowsTheBoxStandsInTheMiddleOfTheScreen() {
        // The main window before it is first shown: at 0,0, hidden.
        QWidget window;
        window.setFixedSize(1064, 337);
        const Shown shown = show(&window, QStringLiteral("/opt/tambrel/dbWords.mdb not found."));
        QVERIFY(!shown.box.isEmpty());
        const QPoint off = shown.box.center() - shown.screen.center();
        QVERIFY2(off.manhattanLength() <= 2,
                 qPrintable(QString("off by %1,%2").arg(off.x()).arg(off.y())));
    }

    void everyLineOfTheErrorReportShowsWhole() {
        const Shown shown = show(nullptr, error_report::text(QStringLiteral("Overflow"),
                                                             GenerationCommand::kLocation, 162));
        QCOMPARE(shown.neededHeight, shown.unwrappedHeight);
        QVERIFY(shown.screen.contains(shown.box));
    }
};

QTEST_MAIN(TestMessageBoxes)
#include "tst_message_boxes.moc"
