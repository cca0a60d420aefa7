/*
 * Reads a skin style sheet, with an optional overlay appended, and lays it over a window together
 * with the engine's switches. A successful loadSkin must come before applyWindow, which does
 * nothing while no skin is loaded.
 */
#include "shell/SkinFramework.h"

#include <QFile>
#include <QWidget>

namespace {

bool readText(const QString& path, QString& text) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    text = QString::fromUtf8(file.readAll());
    // A read error after a successful open also counts as failure, so a partly read sheet is never
    // kept.
    return file.error() == QFileDevice::NoError;
}

}  // namespace

bool SkinFramework::loadSkin(const QString& path, const QString& overlayPath) {
    // Cleared first, so a failed read of either file leaves no earlier skin behind.
    m_loaded = false;
    m_styleSheet.clear();
    QString sheet;
    if (!readText(path, sheet)) return false;
    if (!overlayPath.isEmpty()) {
        QString overlay;
        if (!readText(overlayPath, overlay)) return false;
        // The newline keeps the overlay's first rule apart from the skin's last line.
        sheet += QLatin1Char('\n') + overlay;
    }
    m_styleSheet = sheet;
    m_loaded = true;
    return true;
}

void SkinFramework::applyWindow(QWidget& window) const {
    if (!m_loaded) return;
    // A plain widget paints a style sheet's background only when asked to.
    window.setAttribute(Qt::WA_StyledBackground, (m_options & kSkinWindowSurface) != 0);
    if (m_hoverEffects) {
        const QList<QWidget*> controls = window.findChildren<QWidget*>();
        for (QWidget* control : controls) control->setAttribute(Qt::WA_Hover);
    }
    QFont font = window.font();
    font.setStyleStrategy(m_smoothText ? QFont::PreferAntialias : QFont::PreferDefault);
    window.setFont(font);
    window.setStyleSheet(m_styleSheet);
}
