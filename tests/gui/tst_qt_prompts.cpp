/*
 * Drives the real Qt prompt dialogs for saving a file, showing a message and asking for text,
 * answering each modal dialog from a timer as a user would. whenShown polls for the active modal
 * widget of the wanted type, so it must be armed before the blocking prompt call that opens that
 * dialog. Each test owns a scope object, so any poll still pending ends with the test. main points
 * the configuration home at a temporary folder before the application exists.
 */
#include "TestFiles.h"
#include "shell/QtPrompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Runs `answer` on the modal dialog of type T as soon as it shows, as a user would answer it;
// gives up after five seconds, or when `scope` goes, so that a dialog that never comes cannot
// hold the suite.
template <typename T>
void whenShown(QObject* scope, std::function<void(T*)> answer, int tries = 500) {
    // Each attempt is a fresh single-shot timer owned by scope, so destroying scope cancels the
    // pending attempt; the lambda captures answer and tries by value because it outlives this
    // call.
    QTimer::singleShot(10, scope, [scope, answer, tries] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        // A modal widget that is not yet visible counts as not shown, and the poll tries again.
        if (dialog && dialog->isVisible()) {
            answer(dialog);
        } else if (tries > 0) {
            // When tries reaches zero the chain simply ends without calling answer, leaving the
            // test's comparisons to report the failure.
            whenShown<T>(scope, answer, tries - 1);
        }
    });
}

}  // namespace

class TestQtPrompts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Choosing a file that exists asks before replacing it; "No" keeps the dialog open.
    void saveFileAsksBeforeReplacing() {
        QObject scope;
        QTemporaryDir folder;
        const QString existing = folder.filePath("old.txt");
        const QString fresh = folder.filePath("new.txt");
        QVERIFY(writeBytes(existing, "old"));
        QStringList questions;
        QString title;
        whenShown<QFileDialog>(&scope, [&](QFileDialog* dialog) {
            title = dialog->windowTitle();
            // Armed inside the file dialog's answer because the replace question appears only
            // after the accept below.
            whenShown<QMessageBox>(&scope, [&](QMessageBox* box) {
                questions.append(box->text());
                box->button(QMessageBox::No)->click();
            });
            dialog->selectFile(existing);
            static_cast<QDialog*>(dialog)->accept();
            // If answering No had closed the dialog, the second choice is skipped and the
            // comparisons below fail.
            if (!dialog->isVisible()) return;
            dialog->selectFile(fresh);
            static_cast<QDialog*>(dialog)->accept();
        });
        QtPrompts prompts;
        const QString chosen = prompts.saveFile("Save", {"Text Files (*.txt)", "All Files (*.*)"});
        QCOMPARE(title, QString("Save"));
        QCOMPARE(questions.size(), 1);
        QVERIFY2(questions.first().contains("old.txt"), qPrintable(questions.first()));
        QCOMPARE(chosen, fresh);
        // The existing file keeps its bytes after being chosen.
        QCOMPARE(contents(existing), QByteArray("old"));

        // A rejected file dialog gives an empty string.
        whenShown<QFileDialog>(&scope, [](QFileDialog* dialog) { dialog->reject(); });
        QCOMPARE(prompts.saveFile("Save", {"All Files (*.*)"}), QString());
    }

    void messageShowsThePlainTextWithItsLineBreaks() {
        QObject scope;
        QtPrompts prompts;
        bool plainWithOk = true;
        QStringList texts;
        const auto read = [&](QMessageBox* box) {
            texts << box->windowTitle() << box->text() << QString::number(box->icon());
            plainWithOk = plainWithOk && box->textFormat() == Qt::PlainText &&
                          box->standardButtons() == QMessageBox::Ok;
            box->button(QMessageBox::Ok)->click();
        };
        whenShown<QMessageBox>(&scope, read);
        // Carriage returns, alone or before a newline, become single newlines: "a\r\rb\r\nc" is
        // shown as "a\n\nb\nc".
        prompts.message("a\r\rb\r\nc", MessageIcon::None, "Tambrel");
        whenShown<QMessageBox>(&scope, read);
        // Plain text format keeps markup as written.
        prompts.message("<b>x</b>", MessageIcon::Exclamation, "Application Error");
        QCOMPARE(texts, (QStringList{"Tambrel", "a\n\nb\nc", QString::number(QMessageBox::NoIcon),
                                     "Application Error", "<b>x</b>",
                                     QString::number(QMessageBox::Warning)}));
        QVERIFY(plainWithOk);
    }

    void inputGivesTheAnswerOrNothingOnCancel() {
        QObject scope;
        QtPrompts prompts;
        QStringList asked;
        whenShown<QInputDialog>(&scope, [&](QInputDialog* dialog) {
            asked << dialog->windowTitle() << dialog->labelText() << dialog->textValue();
            dialog->setTextValue("5");
            static_cast<QDialog*>(dialog)->accept();
        });
        QCOMPARE(prompts.input("Enter X: ", "Input X"), QString("5"));
        // The second argument is the title and the first the label; the dialog opens with empty
        // text.
        QCOMPARE(asked, (QStringList{"Input X", "Enter X: ", ""}));

        whenShown<QInputDialog>(&scope, [](QInputDialog* dialog) {
            dialog->setTextValue("7");
            // Text typed before Cancel is not returned.
            dialog->reject();
        });
        QCOMPARE(prompts.input("Enter X: ", "Input X"), QString());
    }
};

// The file dialog keeps its state in the user's configuration: point that at a folder of the
// test's own.
int main(int argc, char** argv) {
    QTemporaryDir config;
    // Set before QApplication is built, and config is declared first so the folder outlives the
    // application.
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    TestQtPrompts test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_qt_prompts.moc"
