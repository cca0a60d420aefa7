#pragma once

#include <QString>

class QWidget;

// The skin engine of the main window. A skin is a Qt style sheet; the engine loads it, then
// lays it over a window with a few switches of its own.
class SkinFramework {
public:
    // Option bits.
    // The window's own surface is painted from the skin, not only its controls.
    static constexpr int kSkinWindowSurface = 0x1;

    // Reads the skin, and a second file laid over it when `overlayPath` is not empty. Answers
    // false, and keeps no skin, when a file cannot be read.
    bool loadSkin(const QString& path, const QString& overlayPath);
    bool hasSkin() const { return m_loaded; }
    const QString& styleSheet() const { return m_styleSheet; }

    int options() const { return m_options; }
    void setOptions(int options) { m_options = options; }

    // Controls redraw in their hover look while the pointer is over them.
    void setHoverEffects(bool on) { m_hoverEffects = on; }
    bool hoverEffects() const { return m_hoverEffects; }

    // Text is drawn smoothed (antialiased) throughout the window.
    void setSmoothText(bool on) { m_smoothText = on; }
    bool smoothText() const { return m_smoothText; }

    // Lays the loaded skin over the window and every control in it; does nothing without one.
    void applyWindow(QWidget& window) const;

private:
    QString m_styleSheet;
    bool m_loaded = false;
    int m_options = 0;
    bool m_hoverEffects = false;
    bool m_smoothText = false;
};
