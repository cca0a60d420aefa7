/*
 * The Clipboard implementation backed by the desktop's clipboard.
 */
#pragma once

#include "shell/Clipboard.h"

// The desktop's clipboard.
class SystemClipboard : public Clipboard {
public:
    void clear() override;
    void setText(const QString& text) override;
};
