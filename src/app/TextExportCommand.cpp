#include "app/TextExportCommand.h"

#include "app/MainWindow.h"
#include "generation/StepFailure.h"
#include "results/ResultsModel.h"
#include "shell/ErrorReport.h"
#include "shell/Prompts.h"
#include "shell/Steps.h"

#include <QComboBox>
#include <QPushButton>

using export_layout::Layout;
using steps::kEnd;
using steps::kNext;

const QString TextExportCommand::kLocation =
    QStringLiteral("in Tambrel11/7/2013.Form1.PushButton2_Click ");

namespace {
constexpr int kClose = 204;
constexpr int kRestorePointer = 206;
// Rows are gathered and written in chunks of about this many bytes.
constexpr qsizetype kWriteChunk = 64 * 1024;
}  // namespace

TextExportCommand::TextExportCommand(MainWindow& window) : m_window(window) {}

TextExportCommand::~TextExportCommand() = default;

void TextExportCommand::run() {
    MainWindow& w = m_window;
    Prompts& prompts = w.services().prompts;
    std::vector<steps::Step> table = {
        {106, [&w] { return w.Combo1->currentText() == export_layout::kCustom ? kNext : 112; },
         108},
        {108,
         [this, &prompts] {
             m_custom = prompts.input(QStringLiteral("Enter x: "), QStringLiteral("Input X"));
             return kNext;
         },
         110},
        {110, [this] { return m_custom.isEmpty() ? 108 : kNext; }, 112},
        {112,
         [this] {
             m_fileName.clear();
             return kNext;
         },
         114},
        // The dialog's own question before it replaces an existing file stays on: replacing a
        // file silently loses data.
        {114, [] { return kNext; }, 116},
        {116,
         [this] {
             m_dialogTitle = QStringLiteral("Save");
             return kNext;
         },
         118},
        {118,
         [this] {
             m_dialogFilters = {QStringLiteral("Text Files (*.txt)"),
                                QStringLiteral("All Files (*.*)")};
             return kNext;
         },
         120},
        {120,
         [this, &prompts] {
             m_fileName = prompts.saveFile(m_dialogTitle, m_dialogFilters);
             return kNext;
         },
         122},
        {122, [] { return kNext; }, 124},  // the path is the name exactly as the dialog gave it
        {124, [this] { return m_fileName.isEmpty() ? kEnd : kNext; }, 126},
        {126,
         [&w] {
             w.setMousePointer(MainWindow::kPointerBusy);
             return kNext;
         },
         128},
        {128,
         [&w] {
             w.PushButton4->setEnabled(false);
             return kNext;
         },
         130},
        // A file that cannot be created is reported once; nothing is written after it.
        {130, [this] { return openFile(); }, kRestorePointer},
        {132,
         [this, &w] {
             m_layout = export_layout::fromCaption(w.Combo1->currentText());
             return m_layout == Layout::MultipleLines ? kNext : 140;
         },
         134},
        {134, [this] { return loopHead(136, kClose); }, kClose},
        {136,
         [this] {
             write(m_window.results->text(m_i).toUtf8());
             return kNext;
         },
         138},
        {138,
         [this] {
             ++m_i;
             return 134;
         },
         kClose},
        {140, [this] { return m_layout == Layout::Spaces ? kNext : 156; }, 142},
    };
    addOneLineSteps(table, 142, Layout::Spaces);
    table.push_back({156, [this] { return m_layout == Layout::Commas ? kNext : 172; }, 158});
    addOneLineSteps(table, 158, Layout::Commas);
    table.push_back({172, [this] { return m_layout == Layout::CommaSpaces ? kNext : 188; }, 174});
    addOneLineSteps(table, 174, Layout::CommaSpaces);
    table.push_back({188, [this] { return m_layout == Layout::Custom ? kNext : kClose; }, 190});
    addOneLineSteps(table, 190, Layout::Custom);
    table.push_back({kClose, [this] { return closeFile(); }, kRestorePointer});
    table.push_back({kRestorePointer,
                     [&w] {
                         w.setMousePointer(MainWindow::kPointerDefault);
                         return kNext;
                     },
                     208});
    table.push_back({208,
                     [&w] {
                         w.PushButton4->setEnabled(true);
                         return kNext;
                     },
                     210});
    table.push_back({210,
                     [this, &prompts] {
                         // "Done." would claim a save that did not happen.
                         if (!m_failed) {
                             prompts.message(QStringLiteral("Done."), MessageIcon::None,
                                             QStringLiteral("Tambrel"));
                         }
                         return kEnd;
                     },
                     kEnd});
    steps::Runner(std::move(table), error_report::reporter(prompts, kLocation)).run();
}

void TextExportCommand::addOneLineSteps(std::vector<steps::Step>& table, int first, Layout layout) {
    const int loop = first + 2, append = first + 4, next = first + 6, test = first + 8,
              cut = first + 10, writeLine = first + 12;
    table.push_back({first,
                     [this] {
                         m_line.clear();
                         return kNext;
                     },
                     loop});
    // The loop always ends: a failed loop head goes on at the test after the loop.
    table.push_back({loop, [this, append, test] { return loopHead(append, test); }, test});
    table.push_back({append,
                     [this, layout] {
                         export_layout::appendWord(m_line, m_window.results->text(m_i).toUtf8(),
                                                   export_layout::separator(layout, m_custom));
                         return kNext;
                     },
                     next});
    table.push_back({next,
                     [this, loop] {
                         ++m_i;
                         return loop;
                     },
                     test});
    table.push_back(
        {test, [this, writeLine] { return m_line.isEmpty() ? writeLine : kNext; }, cut});
    table.push_back({cut,
                     [this, layout] {
                         export_layout::cutSeparator(m_line,
                                                     export_layout::separator(layout, m_custom));
                         return kNext;
                     },
                     writeLine});
    table.push_back({writeLine,
                     [this] {
                         write(m_line);
                         return kClose;
                     },
                     kClose});
}

int TextExportCommand::loopHead(int bodyLine, int doneLine) {
    if (!m_walking) {
        m_walking = true;
        m_count = m_window.results->count();
        m_i = 0;
    }
    if (m_i < m_count) return bodyLine;
    m_walking = false;
    return doneLine;
}

void TextExportCommand::write(QByteArrayView line) {
    export_layout::appendLine(m_pending, line);
    if (m_pending.size() >= kWriteChunk) writePending();
}

void TextExportCommand::writePending() {
    // A failed write is reported once, when the file is closed.
    if (!m_file || !m_writeError.isEmpty()) return;
    qint64 done = 0;
    // QFile takes a short write for success; writing the rest brings out the system's reason.
    while (done < m_pending.size()) {
        const qint64 written = m_file->write(m_pending.constData() + done, m_pending.size() - done);
        if (written <= 0) {
            m_writeError = m_file->errorString();
            break;
        }
        done += written;
    }
    m_pending.clear();
}

int TextExportCommand::openFile() {
    m_file = std::make_unique<QSaveFile>(m_fileName);
    // The new text goes to a file beside the old one and replaces it whole, so a failed save
    // leaves the old file as it was. Only where no file can be made beside it (a folder that
    // takes no new files, holding a writable file) is the old file written over in place.
    m_file->setDirectWriteFallback(true);
    // Unbuffered: the command gathers its own chunks, and QFile's buffer would lose the error of
    // a flush at the close.
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) fail(m_file->errorString());
    return kNext;
}

int TextExportCommand::closeFile() {
    writePending();
    if (m_file && !m_writeError.isEmpty()) fail(m_writeError);
    if (m_file && !m_file->commit()) fail(m_file->errorString());
    m_file.reset();
    return kNext;
}

void TextExportCommand::fail(const QString& description) {
    m_failed = true;
    m_file.reset();  // discards what was written; an old file stays as it was, unless written in
                     // place
    throw StepFailure(description);
}
