#pragma once

#include "shell/Promotion.h"
#include "shell/SkinFramework.h"

#include <QCursor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>
#include <utility>

class Clipboard;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class Prompts;
class RandomSource;
class ResultsModel;
class ResultsView;
class SettingsStore;
class Splash;

// What the window reaches in the outside world; tests hand in doubles.
struct Services {
    Prompts& prompts;
    SettingsStore& settings;
    RandomSource& random;
    Clipboard& clipboard;
    // Opens the home page at the one start in a hundred; without one nothing ever opens.
    promotion::PageOpener openPage = {};
};

// The main window: every input of a run, the results list, the five command buttons and the
// progress bar, laid out at fixed places. Controls keep their designed names so handlers read
// like their descriptions; the handlers themselves live in files of their own.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    explicit MainWindow(Services services, QWidget* parent = nullptr);
    ~MainWindow() override;

    Services& services() { return m_services; }

    // Pointer shape of the whole window: 0 arrow, 11 hourglass, 99 the custom hand.
    static constexpr int kPointerDefault = 0;
    static constexpr int kPointerBusy = 11;
    static constexpr int kPointerHand = 99;
    int mousePointer() const { return m_mousePointer; }
    void setMousePointer(int shape);
    void setCustomPointer(const QCursor& cursor);
    bool hasCustomPointer() const { return m_hasCustomPointer; }

    // Selects or deselects one option button of its group; deselecting the selected one leaves
    // the group with none selected, which a stored setting can ask for.
    void setOptionSelected(QRadioButton* option, bool selected);

    // State the run shares with the nested click that stops it.
    QString savedCaption;
    bool stopFlag = false;

    // Closing the window ends the program at once, also from inside a running command.
    bool isUnloading() const { return m_unloading; }

    // Controls, by their designed names.
    QGroupBox* Frame1;
    QGroupBox* Frame2;
    QGroupBox* Frame3;
    QGroupBox* Frame4;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QRadioButton* Option3;
    QRadioButton* Option4;
    QRadioButton* Option5;
    QRadioButton* Option6;
    QLineEdit* Text1;
    QLineEdit* Text2;
    QLineEdit* Text3;
    QLineEdit* Text4;
    QComboBox* Combo1;
    QComboBox* Combo2;
    QComboBox* Combo3;
    QCheckBox* Check1;
    QPushButton* PushButton1;
    QPushButton* PushButton2;
    QPushButton* PushButton3;
    QPushButton* PushButton4;
    QPushButton* PushButton5;
    ResultsView* ListView1;
    ResultsModel* results;
    QProgressBar* ProgressBar1;
    // The window's skin engine, used once at start-up when a skin is there.
    SkinFramework SkinFramework1;
    // The start-up picture; it stays hidden after its pause until the program ends.
    std::unique_ptr<Splash> splash;

Q_SIGNALS:
    // Emitted when the window closes; the program ends.
    void unloaded();

protected:
    void showEvent(QShowEvent* event) override;
    // Tab and Shift+Tab follow the designed order; an option group takes the focus only at its
    // selected option.
    bool focusNextPrevChild(bool next) override;
    // The arrow keys select the option they move to, also in a group with none selected.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void setTabOrder();
    void connectCommands();
    bool takesTab(const QWidget* control) const;
    void coverOwnPointers();
    void uncoverOwnPointers();

    Services m_services;
    QButtonGroup* m_lengthGroup;
    QButtonGroup* m_optionsGroup;
    QList<QWidget*> m_tabChain;
    bool m_movingInGroup = false;
    int m_mousePointer = kPointerDefault;
    QCursor m_customPointer;
    // Controls whose own pointer the hourglass covers, with that pointer.
    QList<std::pair<QPointer<QWidget>, QCursor>> m_ownPointers;
    bool m_hasCustomPointer = false;
    bool m_unloading = false;
};
