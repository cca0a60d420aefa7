#pragma once

#include <QWidget>

#include <array>
#include <functional>

class QCheckBox;
class QLabel;

// The start-up picture: the first file of the "Splash" folder in a borderless, framed window
// with a check box that hides it for all later starts. It is shown once per start, for a
// pause, then hidden; it stays hidden until the program ends.
class Splash : public QWidget {
    Q_OBJECT

public:
    // Waits the given seconds while pending events run, so the picture repaints and the check
    // box takes clicks. Tests hand in one that does not wait.
    using Pause = std::function<void(double seconds)>;

    // The user's choice to hide the splash for good: read at each show, kept at each click of
    // the check box. The program keeps it in its settings.
    struct Choice {
        std::function<bool()> hidden;
        std::function<void(bool hide)> remember;
    };

    explicit Splash(Choice choice, Pause pause = waitSeconds);
    ~Splash() override;

    // Returns after the picture has been shown for its pause and hidden again, or at once when
    // the user hid the splash for good, the folder has no picture, or the picture cannot be
    // read.
    void splashShow();

    // The pause of a real start: sleeps between checks of a steady clock, so it ends after the
    // requested time whatever the time of day or a change of the system clock does.
    static void waitSeconds(double seconds);

    QLabel* Image1;
    QCheckBox* Check1;

private:
    class FrameLines;

    bool loadPicture(const QString& path);

    Choice m_choice;
    Pause m_pause;
    FrameLines* m_lines;
};
