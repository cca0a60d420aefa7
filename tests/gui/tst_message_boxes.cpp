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

class TestMessageBoxes : public QObject {
    Q_OBJECT

    QRect m_box, m_screen;
    int m_neededHeight = 0, m_unwrappedHeight = 0;

    // Shows the message through the real prompts; reads the open box and answers it.
    void show(QWidget* parent, const QString& text) {
        QTimer::singleShot(0, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            m_box = box->frameGeometry();
            m_screen = box->screen()->availableGeometry();
            const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            m_neededHeight = label->heightForWidth(label->width());
            QLabel unwrapped(label->text());
            unwrapped.setFont(label->font());
            m_unwrappedHeight = unwrapped.sizeHint().height();
            box->accept();
        });
        QtPrompts(parent).message(text, MessageIcon::Exclamation, QStringLiteral("Tambrel"));
    }

private Q_SLOTS:
    void beforeTheWindowShowsTheBoxStandsInTheMiddleOfTheScreen() {
        QWidget window;  // the main window before it is first shown: at 0,0, hidden
        window.setFixedSize(1064, 337);
        show(&window, QStringLiteral("/opt/tambrel/dbWords.mdb not found."));
        const QPoint off = m_box.center() - m_screen.center();
        QVERIFY2(off.manhattanLength() <= 2,
                 qPrintable(QString("%1,%2").arg(off.x()).arg(off.y())));
    }

    void everyLineOfTheErrorReportShowsWhole() {
        show(nullptr, error_report::text("Overflow", GenerationCommand::kLocation, 162));
        QCOMPARE(m_neededHeight, m_unwrappedHeight);
        QVERIFY(m_screen.contains(m_box));
    }
};

QTEST_MAIN(TestMessageBoxes)
#include "tst_message_boxes.moc"
