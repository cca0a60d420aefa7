#pragma once

#include <QString>

// The system clipboard, behind a seam so tests never touch the user's real one.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void clear() = 0;
    // Puts plain text on the clipboard.
    virtual void setText(const QString& text) = 0;
};
