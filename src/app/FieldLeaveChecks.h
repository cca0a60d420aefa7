#pragma once

#include <QObject>
#include <QString>

#include <optional>

class MainWindow;
class QLineEdit;

// Checks the word count (Text1) and the word length (Text2) each time the user leaves one of
// them, and on a refused entry says why and puts the focus back.
//
// The check runs once the focus has settled, not inside the focus change, so the message box
// never interrupts the toolkit halfway. It must not trap the user: a focus loss that the
// window's own deactivation causes (the message box opening, another window, a context menu)
// is no leave; while one refusal is shown and the focus goes back, nothing else is checked,
// so the two fields cannot refuse each other in turn; and once the window closes, nothing is
// checked at all. From the leave of a refused entry until its message has been answered, no
// click, key or wheel reaches the window: the user cannot act elsewhere first.
class FieldLeaveChecks : public QObject {
public:
    explicit FieldLeaveChecks(MainWindow& window);
    ~FieldLeaveChecks() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void check(QLineEdit* field);
    std::optional<QString> refusal(const QLineEdit* field) const;
    void holdInput(bool hold);

    MainWindow& m_window;
    bool m_refusing = false;
    bool m_holding = false;
};
