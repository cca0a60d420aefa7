/*
 * Runs one generation as a numbered step table. It checks the count field, settles the letter
 * position (asking for X when the combo says so), opens the word file and queries it, then draws
 * random passing rows until the count is reached, a stop is asked for or no row can pass. It then
 * puts the window back at rest. The caption and the stop flag live on the window, so the instance
 * that a Stop click creates ends the running one: it raises the flag, and the running loop sees it
 * at 154 after its yield returns. Drawn words collect in m_pendingRows and reach the list as one
 * block at each yield and at the end.
 */
#include "app/GenerationCommand.h"

#include "app/FilterControls.h"
#include "app/MainWindow.h"
#include "app/SettingsKeys.h"
#include "core/ProperCase.h"
#include "generation/LocaleNumbers.h"
#include "generation/RandomSource.h"
#include "generation/StepFailure.h"
#include "results/ResultsModel.h"
#include "shell/AppFolder.h"
#include "shell/ErrorReport.h"
#include "shell/FreeMemory.h"
#include "shell/Prompts.h"
#include "shell/Steps.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

using steps::kEnd;
using steps::kNext;

const QString GenerationCommand::kLocation =
    QStringLiteral("in Tambrel11/7/2013.Form1.PushButton1_Click ");

namespace {
const QString kTitle = QStringLiteral("Tambrel");
// The Stop caption also marks a running generation: steps 104 and 108 compare the button's text
// with it.
const QString kStop = QStringLiteral("Stop");
}  // namespace

GenerationCommand::GenerationCommand(MainWindow& window) : m_window(window) {}

void GenerationCommand::run() {
    MainWindow& w = m_window;
    Prompts& prompts = w.services().prompts;
    // A failed database step is reported once and the run ends through its normal ending
    // (224), rather than failing again on every pass.
    constexpr int kEndRun = 224;
    // Each entry holds a step number, its action and a third value. An action returns kNext for
    // the following entry, kEnd to stop, or a step number to jump to. The third value is where the
    // run goes on once a failure in that step has been reported, as kEndRun and steps 196 to 208
    // show.
    steps::Runner runner(
        {
            {100, [] { return kNext; }, 102},  // the database objects are made when opened
            {102, [] { return kNext; }, 104},
            {104, [this] { return checkCount(); }, 106},
            {106,
             [&w] {
                 // Reached only after 104 found the text numeric; a count such as 150000 goes to
                 // 240, and the run ends before the caption changes.
                 return conversions::toNumber(w.Text1->text()).value_or(0) >= 100000 ? 240 : kNext;
             },
             108},
            {108, [&w] { return w.PushButton1->text() == kStop ? 236 : kNext; }, 110},
            {110,
             [&w] {
                 // Kept on the window, not on this object, so the instance a Stop click creates
                 // can put the caption back at 236.
                 w.savedCaption = w.PushButton1->text();
                 return kNext;
             },
             112},
            {112,
             [&w] {
                 w.PushButton1->setText(kStop);
                 return kNext;
             },
             114},
            {114,
             [&w] {
                 // Lowered for this run only. Steps 232 and 238 leave it raised at rest, and a
                 // Stop click raises it while the run yields.
                 w.stopFlag = false;
                 return kNext;
             },
             kNext},
            {116, [&w] { return w.Combo2->currentText() == QStringLiteral("x") ? kNext : 126; },
             118},
            {118,
             [this, &prompts] {
                 // Asked only when the position combo reads x. Step 124 sends a refused answer
                 // back here, so the question repeats until an answer is accepted.
                 m_positionAnswer =
                     prompts.input(QStringLiteral("Enter X: "), QStringLiteral("Input X"));
                 return kNext;
             },
             120},
            {120,
             [this] { return PositionChoice::refusal(m_positionAnswer).isEmpty() ? 124 : kNext; },
             122},
            {122,
             [this, &prompts] {
                 prompts.message(PositionChoice::refusal(m_positionAnswer),
                                 MessageIcon::Exclamation, kTitle);
                 return kNext;
             },
             124},
            {124, [this] { return resolvePosition(); }, 132},
            {126, [&w] { return w.Combo2->currentText() != QStringLiteral("last") ? kNext : 130; },
             128},
            {128,
             [this, &w] {
                 // Any choice other than x or last is taken from the combo's text as it stands.
                 m_letterPosition = PositionChoice::fromChoice(w.Combo2->currentText());
                 return 132;
             },
             132},
            {130,
             [this] {
                 m_letterPosition = PositionChoice::last();
                 return kNext;
             },
             132},
            {132, [] { return kNext; }, 134},
            {134,
             [&w] {
                 w.setMousePointer(MainWindow::kPointerBusy);
                 return kNext;
             },
             136},
            {136,
             [&w] {
                 // The list is emptied before the file opens, so a run that fails at 138 still
                 // ends with an empty list.
                 w.results->clear();
                 return kNext;
             },
             138},
            {138,
             [this] {
                 // Like the query steps below, a failure here goes on at kEndRun, so the cursor,
                 // the progress bar, the flag and the caption are still restored.
                 m_database.open(app_folder::file(QStringLiteral("dbWords.mdb")));
                 return kNext;
             },
             kEndRun},
            {140, [] { return kNext; }, 142},
            {142, [&w] { return w.Option1->isChecked() ? kNext : 146; }, 144},
            {144,
             [this] {
                 // Option1 asks for every word and skips 146; otherwise 146 asks only for words of
                 // the length typed in Text2.
                 m_database.query(RunQuery::queryAll(spelling()));
                 return 148;
             },
             kEndRun},
            {146,
             [this, &w] {
                 m_database.query(RunQuery::queryOfLength(w.Text2->text(), spelling()));
                 return kNext;
             },
             kEndRun},
            {148, [this] { return m_database.empty() ? 224 : kNext; }, kEndRun},
            {150,
             [this] {
                 m_rowCount = m_database.rowCount();
                 // Built once per run over the query's words; draw() refreshes it from the current
                 // inputs for each word.
                 m_passing.emplace(m_database.words(), m_letterPosition);
                 return kNext;
             },
             kEndRun},
            {152, [this] { return loopHead(); }, kEndRun},
            {154, [&w] { return w.stopFlag ? 224 : kNext; }, kNext},
            {156, [this] { return yield(); }, 158},
            {158,
             [this] {
                 // Cleared for each word, so the verdict on the previous word cannot carry over.
                 m_pass = false;
                 return kNext;
             },
             kNext},
            {160, [this] { return draw(); }, 162},
            {162,
             [this] {
                 m_database.word(m_row);
                 return kNext;
             },
             kEndRun},
            {164, [this] { return m_row > m_database.rowCount() ? 220 : kNext; }, kEndRun},
            {166,
             [this] {
                 m_word = m_database.word(m_row);
                 return kNext;
             },
             kEndRun},
            {168, [this] { return testWord(); }, 210},
            // A word without the letter to test: the comparison fails, is reported, and the
            // word passes.
            {196, [] { return noLetter(); }, 198},
            {198, [this] { return passes(); }, kNext},
            {202, [] { return noLetter(); }, 204},
            {204, [this] { return passes(); }, kNext},
            {206, [] { return noLetter(); }, 208},
            {208, [this] { return passes(); }, kNext},
            {210, [this] { return m_pass ? kNext : 218; }, kNext},
            {212, [&w] { return w.Check1->isChecked() ? kNext : 216; }, 214},
            {214, [this] { return append(m_word, true); }, 220},
            {216, [this] { return append(m_word, false); }, 220},
            {218,
             [this] {
                 // A refused word does not count: 222 adds the one back, so m_i stays where it was
                 // and the loop draws again for the same place.
                 --m_i;
                 return kNext;
             },
             kNext},
            {220, [this] { return progress(); }, 222},
            {222,
             [this] {
                 // Back to the loop head, which checks the new m_i against the count.
                 ++m_i;
                 return 152;
             },
             kNext},
            {224, [this] { return finish(); }, 226},
            {226,
             [this] {
                 m_database.close();
                 // The query's result and the rows' growth are freed by now.
                 giveBackFreeMemory();
                 return kNext;
             },
             228},
            {228,
             [&w] {
                 w.setMousePointer(MainWindow::kPointerDefault);
                 return kNext;
             },
             230},
            {230,
             [&w] {
                 w.ProgressBar1->setValue(0);
                 return kNext;
             },
             232},
            {232,
             [&w] {
                 w.stopFlag = true;
                 return kNext;
             },
             kNext},
            {234,
             [this, &w, &prompts] {
                 // Also reached after a stop, where 236 already wrote the same saved caption.
                 w.PushButton1->setText(w.savedCaption);
                 // Said once the window is back at rest, so the box does not sit over a run.
                 if (m_noMatch) {
                     prompts.message(QStringLiteral("No word matches the chosen options."),
                                     MessageIcon::Exclamation, kTitle);
                 }
                 return kEnd;
             },
             kEnd},
            {236,
             [&w] {
                 // Reached only by a click while a run goes; the running loop ends when it next
                 // reaches 154.
                 w.PushButton1->setText(w.savedCaption);
                 return kNext;
             },
             238},
            {238,
             [&w] {
                 w.stopFlag = true;
                 return kEnd;
             },
             kEnd},
            {240,
             [&prompts] {
                 prompts.message(
                     QStringLiteral("The number is too big because it is larger than 100000"),
                     MessageIcon::None, kTitle);
                 return kEnd;
             },
             kEnd},
            {242,
             [&prompts] {
                 prompts.message(QStringLiteral("Must be number."), MessageIcon::None, kTitle);
                 return kEnd;
             },
             kEnd},
        },
        error_report::reporter(prompts, kLocation));
    runner.run();
}

int GenerationCommand::checkCount() {
    // "Stop" must always reach a running generation, whatever the count field holds now.
    if (m_window.PushButton1->text() == kStop) return 108;
    // A count that is not a number ends the run at 242 with its message, before anything on the
    // window changes.
    return conversions::isNumeric(m_window.Text1->text()) ? kNext : 242;
}

int GenerationCommand::resolvePosition() {
    // Reached after 122 has shown the refusal; the question is asked again at 118.
    if (!PositionChoice::refusal(m_positionAnswer).isEmpty()) return 118;
    m_letterPosition = PositionChoice::fromAnswer(m_positionAnswer);
    return 132;
}

words::spelling::Spelling GenerationCommand::spelling() {
    // A file from before the other spellings knows American words only.
    if (!m_database.hasSpellings()) return words::spelling::Spelling::American;
    return settings_keys::readSpelling(m_window.services().settings, QLocale::system().name());
}

int GenerationCommand::loopHead() {
    // Only the first pass reads the count; later passes through 152 just compare m_i with it.
    if (!m_loopStarted) {
        m_loopStarted = true;
        const auto number = conversions::toNumber(m_window.Text1->text());
        // A failure here is reported, and the run goes on at kEndRun (224), so no words are drawn.
        if (!number) throw StepFailure(QStringLiteral("Type mismatch"));
        // A count too far below zero for a 32-bit integer is a count of nothing.
        m_count = conversions::toInt32(*number).value_or(0);
        m_i = 1;
    }
    // A count of 0 gives m_i = 1 > 0, so the run goes straight to 224 and adds nothing; a count of
    // 3 runs the body for m_i = 1, 2 and 3.
    return m_i > m_count ? 224 : kNext;
}

int GenerationCommand::yield() {
    // The first pass always yields, so the emptied list shows and a click made meanwhile is
    // seen even by a run too short to reach the budget.
    if (m_sinceYield.isValid() && m_sinceYield.elapsed() < kYieldBudgetMs) return kNext;
    // Rows drawn since the last yield reach the list before events are processed, so the repaint
    // that follows shows them.
    flushRows();
    QCoreApplication::processEvents();
    m_sinceYield.start();
    return kNext;
}

int GenerationCommand::draw() {
    // The window is read afresh for every word; the passing rows follow when an input changed.
    m_filterInputs = readFilterInputs(m_window);
    m_passing->update(m_filterInputs);
    // With no passing row the run ends; 234 then shows the no-match message once the window is
    // back at rest.
    if (m_passing->empty()) {
        m_noMatch = true;
        return 224;
    }
    // The random draw is made over the passing rows' count, and row() turns it into the query row
    // that steps 162 to 166 read.
    m_row = m_passing->row(RandomSource::program().row(m_passing->count()));
    return kNext;
}

int GenerationCommand::testWord() {
    using word_filter::Verdict;
    // Passes and Fails both go to 210 and differ only in m_pass. NoLetter falls through and picks
    // one of three throwing steps by the letter class read in draw().
    switch (m_passing->verdict(m_word)) {
        case Verdict::Passes:
            m_pass = true;
            return 210;
        case Verdict::Fails:
            return 210;
        case Verdict::NoLetter:
            break;
    }
    // Each of the three throwing steps resumes at a step that passes the word. A vowel test on a
    // word without the letter goes 196, then the report, then 198, and reaches 210 with m_pass
    // true.
    if (m_filterInputs.letterClass == word_filter::kVowel) return 196;
    if (m_filterInputs.letterClass == word_filter::kConsonant) return 202;
    return 206;
}

int GenerationCommand::passes() {
    m_pass = true;
    return 210;
}

int GenerationCommand::noLetter() {
    // Always throws; the runner reports it and goes on at the step named as that entry's third
    // value.
    throw StepFailure(QStringLiteral("Invalid procedure call or argument"));
}

int GenerationCommand::append(std::string_view word, bool properCase) {
    // Check1, read at 212, decides which form is buffered; both forms go on to 220.
    if (properCase)
        m_pendingRows.append(words::properCase(word));
    else
        m_pendingRows.append(word);
    return 220;
}

int GenerationCommand::progress() {
    // m_count > 0 here: the loop body only runs while i <= count.
    m_window.ProgressBar1->setValue(static_cast<int>(std::lround(100.0 * m_i / m_count)));
    return kNext;
}

int GenerationCommand::finish() {
    // A run that stops or finishes never yields again, so the rows still pending reach the list
    // here, before the result is closed.
    flushRows();
    m_passing.reset();  // it and the word point into the result
    m_word = {};
    m_database.closeResult();
    return kNext;
}

void GenerationCommand::flushRows() {
    // Nothing is appended when no word has been kept since the last yield, as on a run's first
    // yield.
    if (m_pendingRows.empty()) return;
    m_window.results->appendWords(m_pendingRows);
    m_pendingRows.clear();
}
