#pragma once

#include <QString>

enum class MessageIcon { None, Exclamation };

// Every modal question and message of the program goes through this seam, so tests can script
// the answers and read back every message shown.
class Prompts {
public:
    virtual ~Prompts() = default;

    // A modal box with a single OK button. Lone CRs and CR LF pairs are line breaks.
    virtual void message(const QString& text, MessageIcon icon, const QString& title) = 0;

    // A modal input box with an empty default answer; "" on Cancel.
    virtual QString input(const QString& prompt, const QString& title) = 0;

    // A save-file dialog; filters are "Text Files (*.txt)" style entries, the first one chosen.
    // Returns the path, or "" on Cancel. The dialog asks before it replaces an existing file.
    virtual QString saveFile(const QString& title, const QStringList& filters) = 0;
};
