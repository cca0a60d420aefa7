#include "app/MainWindow.h"

#include "app/AccessibleNames.h"
#include "app/Commands.h"
#include "app/InputHandlers.h"
#include "app/PointerFeedback.h"
#include "app/TypingLimit.h"
#include "results/ResultsModel.h"
#include "results/ResultsView.h"
#include "shell/Splash.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtMath>

#include <utility>

namespace {

// The layout is designed in twips; 15 twips make a pixel at 96 dots per inch.
int px(int twips) {
    return qRound(twips / 15.0);
}

template <typename Control>
Control* place(QWidget* inside, int left, int top, int width, int height) {
    auto* control = new Control(inside);
    control->setGeometry(px(left), px(top), px(width), px(height));
    return control;
}

QGroupBox* frame(QWidget* inside, const QString& title, int l, int t, int w, int h) {
    auto* box = place<QGroupBox>(inside, l, t, w, h);
    box->setTitle(title);
    box->setAutoFillBackground(true);
    return box;
}

template <typename Button>
Button* captioned(QWidget* inside, const QString& caption, int l, int t, int w, int h) {
    auto* button = place<Button>(inside, l, t, w, h);
    button->setText(caption);
    return button;
}

// Option buttons and the check box have a background of their own, white as designed (or the
// skin's colour); the toolkit would otherwise fill them with its button colour.
void ownBackground(QAbstractButton* button) {
    button->setBackgroundRole(QPalette::Window);
    button->setAutoFillBackground(true);
}

QRadioButton* option(QWidget* inside, const QString& caption, int l, int t, int w, int h) {
    auto* button = captioned<QRadioButton>(inside, caption, l, t, w, h);
    ownBackground(button);
    return button;
}

// Arial here draws wider than the face the layout was drawn for, which pushed the end of
// "letter must be a" under the letter's combo box. The box moves right by what the caption
// overflows (a few pixels, into empty frame), so the line still reads as one sentence. Measured
// as drawn, with the skin's style in force.
void fitAfter(const QRadioButton* option, QWidget* next) {
    QStyleOptionButton look;
    look.initFrom(option);
    look.text = option->text();
    const QRect text =
        option->style()->subElementRect(QStyle::SE_RadioButtonContents, &look, option);
    constexpr int kGap = 4;
    const int end = option->x() + text.left() +
                    qCeil(QFontMetricsF(option->font()).horizontalAdvance(option->text())) + kGap;
    if (end > next->x()) next->move(end, next->y());
}

}  // namespace

MainWindow::MainWindow(Services services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_services(services) {
    setObjectName(QStringLiteral("Form1"));
    setFixedSize(px(15960), px(5055));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
    buildControls();
    setTabOrder();
    accessible_names::apply(*this);
    connectCommands();
    input_handlers::connect(*this);
    pointer_feedback::install(*this);
}

MainWindow::~MainWindow() = default;

void MainWindow::buildControls() {
    Frame4 = frame(this, QStringLiteral("Random Type"), 120, 120, 7800, 1095);
    Option1 = option(Frame4, QStringLiteral("Generate any word"), 240, 240, 4260, 375);
    Option2 = option(Frame4, QStringLiteral("Generate word with this character length:"), 225, 585,
                     3975, 375);
    Text2 = place<QLineEdit>(Frame4, 4200, 600, 3340, 345);

    Frame3 = frame(this, QStringLiteral("How many words would you like to generate?"), 120, 1310,
                   7800, 855);
    Text1 = place<QLineEdit>(Frame3, 240, 300, 7320, 345);

    Frame2 = frame(this, QStringLiteral("Options"), 120, 2260, 7800, 2115);
    Option6 = option(Frame2, QStringLiteral("Do not use options"), 240, 300, 2295, 255);
    Option3 = option(Frame2, QStringLiteral("All generated words must start with the character:"),
                     240, 650, 5100, 255);
    Text3 = place<QLineEdit>(Frame2, 5160, 620, 1260, 345);
    Option4 = option(Frame2, QStringLiteral("All generated words must end with the character:"),
                     240, 1000, 5100, 255);
    Text4 = place<QLineEdit>(Frame2, 5160, 970, 1260, 345);
    // The combo boxes sit inside the caption's blank stretch, so the line reads as a sentence.
    Option5 = option(
        Frame2,
        QStringLiteral("The") + QString(35, QLatin1Char(' ')) + QStringLiteral("letter must be a"),
        240, 1350, 4860, 225);
    Combo2 = place<QComboBox>(Frame2, 960, 1310, 1215, 345);
    Combo3 = place<QComboBox>(Frame2, 3840, 1310, 1215, 345);
    Check1 = captioned<QCheckBox>(Frame2, QStringLiteral("First letter should be upper case"), 240,
                                  1700, 3255, 255);
    ownBackground(Check1);
    for (QLineEdit* single : {Text3, Text4}) {
        TypingLimit::install(single, 1);
        single->setAlignment(Qt::AlignCenter);
    }

    const QFont buttonFont(QStringLiteral("Arial"), 11, QFont::Bold);
    auto pushButton = [&](const QString& caption, int l, int t, int w, int h) {
        auto* button = captioned<QPushButton>(this, caption, l, t, w, h);
        QFont font = buttonFont;
        font.setPointSizeF(11.25);
        button->setFont(font);
        button->setAutoDefault(false);
        return button;
    };
    PushButton1 = pushButton(QStringLiteral("Start Generating"), 120, 4530, 7800, 405);

    ListView1 = place<ResultsView>(this, 8040, 135, 7800, 2400);
    results = new ResultsModel(this);
    ListView1->setResults(results);

    Frame1 = frame(this, QStringLiteral("Save Option"), 8040, 2595, 7800, 800);
    Combo1 = place<QComboBox>(Frame1, 240, 300, 7335, 345);

    PushButton2 = pushButton(QStringLiteral("Save Results As Text File"), 8040, 3495, 3840, 405);
    PushButton3 = pushButton(QStringLiteral("Copy Results To Clipboard"), 12000, 3495, 3840, 405);
    PushButton5 = pushButton(QStringLiteral("Save Results As Excel File"), 8040, 4005, 3840, 405);
    PushButton4 = pushButton(QStringLiteral("Clear Results"), 12000, 4005, 3840, 405);

    ProgressBar1 = place<QProgressBar>(this, 8040, 4530, 7800, 405);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);

    m_lengthGroup = new QButtonGroup(this);
    for (QRadioButton* button : {Option1, Option2}) m_lengthGroup->addButton(button);
    m_optionsGroup = new QButtonGroup(this);
    for (QRadioButton* button : {Option3, Option4, Option5, Option6}) {
        m_optionsGroup->addButton(button);
    }

    const QStringList names = {
        "Frame1",      "Frame2",      "Frame3",      "Frame4",      "Option1",
        "Option2",     "Option3",     "Option4",     "Option5",     "Option6",
        "Text1",       "Text2",       "Text3",       "Text4",       "Combo1",
        "Combo2",      "Combo3",      "Check1",      "ListView1",   "ProgressBar1",
        "PushButton1", "PushButton2", "PushButton3", "PushButton4", "PushButton5"};
    const QList<QWidget*> controls = {
        Frame1,      Frame2,      Frame3,      Frame4,     Option1,   Option2,      Option3,
        Option4,     Option5,     Option6,     Text1,      Text2,     Text3,        Text4,
        Combo1,      Combo2,      Combo3,      Check1,     ListView1, ProgressBar1, PushButton1,
        PushButton2, PushButton3, PushButton4, PushButton5};
    for (int i = 0; i < controls.size(); ++i) controls[i]->setObjectName(names[i]);
}

void MainWindow::setTabOrder() {
    // The designed tab order, with the frames and the progress bar (which take no focus) left
    // out of the chain.
    m_tabChain = {Text1,  Option2, Option1,     PushButton1, Text2,       ListView1, PushButton2,
                  Combo1, Option3, Text3,       Option4,     Text4,       Option5,   Combo2,
                  Combo3, Check1,  PushButton3, PushButton4, PushButton5, Option6};
    for (int i = 0; i + 1 < m_tabChain.size(); ++i) {
        QWidget::setTabOrder(m_tabChain[i], m_tabChain[i + 1]);
    }
    ProgressBar1->setFocusPolicy(Qt::NoFocus);
    for (QRadioButton* option : {Option1, Option2, Option3, Option4, Option5, Option6}) {
        option->installEventFilter(this);
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // Qt's arrow keys select the option they move to only when the one they leave is selected;
    // in a group with none selected (a stored setting can ask for that) they would only move.
    auto* option = qobject_cast<QRadioButton*>(watched);
    if (event->type() != QEvent::KeyPress || m_movingInGroup || !option || !option->group() ||
        option->group()->checkedButton()) {
        return QWidget::eventFilter(watched, event);
    }
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_Left && key != Qt::Key_Right) {
        return QWidget::eventFilter(watched, event);
    }
    {
        const QScopedValueRollback<bool> moving(m_movingInGroup, true);
        QCoreApplication::sendEvent(option, event);
    }
    auto* reached = qobject_cast<QRadioButton*>(QApplication::focusWidget());
    if (reached && reached != option && reached->group() == option->group()) {
        reached->setChecked(true);
    }
    return true;
}

bool MainWindow::focusNextPrevChild(bool next) {
    const qsizetype from = m_tabChain.indexOf(focusWidget());
    if (from < 0) return QWidget::focusNextPrevChild(next);
    const qsizetype count = m_tabChain.size();
    for (qsizetype step = 1; step < count; ++step) {
        QWidget* candidate = m_tabChain[(from + (next ? step : count - step)) % count];
        if (takesTab(candidate)) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return true;
}

bool MainWindow::takesTab(const QWidget* control) const {
    if (!control->isEnabled() || !control->isVisibleTo(this) ||
        !(control->focusPolicy() & Qt::TabFocus)) {
        return false;
    }
    const auto* option = qobject_cast<const QRadioButton*>(control);
    if (!option || !option->group()) return true;
    // An option group is one stop, at its selected option; the arrow keys move within it. A
    // group with none selected is entered at its first option.
    if (const QAbstractButton* selected = option->group()->checkedButton()) {
        return selected == option;
    }
    for (const QWidget* other : m_tabChain) {
        const auto* first = qobject_cast<const QRadioButton*>(other);
        if (first && first->group() == option->group()) return first == option;
    }
    return true;
}

void MainWindow::connectCommands() {
    commands::connect(*this);
}

void MainWindow::setMousePointer(int shape) {
    const bool wasBusy = m_mousePointer == kPointerBusy;
    m_mousePointer = shape;
    if (shape == kPointerBusy) {
        setCursor(Qt::WaitCursor);
        if (!wasBusy) coverOwnPointers();
        return;
    }
    if (wasBusy) uncoverOwnPointers();
    if (shape == kPointerHand && m_hasCustomPointer) {
        setCursor(m_customPointer);
    } else {
        setCursor(Qt::ArrowCursor);
    }
}

void MainWindow::coverOwnPointers() {
    // The text boxes keep an I-beam of their own, which would show through the hourglass. Other
    // windows (a message box, say) keep theirs: the hourglass belongs to this window alone.
    for (QWidget* control : findChildren<QWidget*>()) {
        if (control->isWindow() || !control->testAttribute(Qt::WA_SetCursor)) continue;
        m_ownPointers.append({control, control->cursor()});
        control->setCursor(Qt::WaitCursor);
    }
}

void MainWindow::uncoverOwnPointers() {
    for (const auto& [control, pointer] : std::exchange(m_ownPointers, {})) {
        if (control) control->setCursor(pointer);
    }
}

void MainWindow::setCustomPointer(const QCursor& cursor) {
    m_customPointer = cursor;
    m_hasCustomPointer = true;
}

void MainWindow::setOptionSelected(QRadioButton* option, bool selected) {
    if (option->isChecked() == selected) return;
    if (selected) {
        option->setChecked(true);
        return;
    }
    // An exclusive group refuses to deselect its only selected button.
    QButtonGroup* group = option->group();
    if (group) group->setExclusive(false);
    option->setChecked(false);
    if (group) group->setExclusive(true);
}

void MainWindow::showEvent(QShowEvent* event) {
    fitAfter(Option5, Combo3);
    QWidget::showEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    m_unloading = true;
    stopFlag = true;
    event->accept();
    Q_EMIT unloaded();
}
