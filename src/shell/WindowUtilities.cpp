#include "shell/WindowUtilities.h"

#include "generation/RandomSource.h"
#include "shell/AppFolder.h"
#include "shell/Centring.h"
#include "shell/SkinFramework.h"
#include "shell/Twips.h"

#include <QCheckBox>
#include <QDateTime>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>

namespace {

void paintBackground(QWidget& widget, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    widget.setPalette(palette);
}

bool takesFaceColour(const QWidget* control) {
    return qobject_cast<const QRadioButton*>(control) || qobject_cast<const QCheckBox*>(control) ||
           qobject_cast<const QGroupBox*>(control) || qobject_cast<const QLabel*>(control);
}

}  // namespace

void applySkin(QWidget& w, SkinFramework& skin) {
    const QString path = app_folder::file(QStringLiteral("x/o.cjs"));
    if (!ordinaryFileExists(path)) return;
    // A skin that cannot be read leaves the window in its white design, as a missing one does.
    if (!skin.loadSkin(path, QString())) return;

    const QColor face = QGuiApplication::palette().color(QPalette::Button);
    // The controls placed on the window or in its frames; the inner parts of a compound
    // control (a list's header, a combo box's pop-up) are not controls of their own.
    QList<QWidget*> controls;
    for (QWidget* widget : w.findChildren<QWidget*>()) {
        QWidget* container = widget->parentWidget();
        if (container == &w || qobject_cast<QGroupBox*>(container)) controls.append(widget);
    }
    // The others keep their colour: a window colour handed down from the window or a frame
    // would show through, in the list's header for one.
    for (QWidget* control : controls) {
        if (!takesFaceColour(control)) {
            paintBackground(*control, control->palette().window().color());
        }
    }
    paintBackground(w, face);
    for (QWidget* control : controls) {
        if (takesFaceColour(control)) paintBackground(*control, face);
    }

    skin.setOptions(skin.options() | SkinFramework::kSkinWindowSurface);
    skin.setHoverEffects(true);
    skin.setSmoothText(true);
    skin.applyWindow(w);
}

void centerForm(QWidget& w) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    const QSize size = w.frameGeometry().size();
    const float left = centring::centredEdge(twips::fromPixels(float(area.width())),
                                             twips::fromPixels(float(size.width())));
    const float top = centring::centredEdge(twips::fromPixels(float(area.height())),
                                            twips::fromPixels(float(size.height())));
    // Only the window system needs whole pixels.
    w.move(area.x() + qRound(twips::toPixels(left)), area.y() + qRound(twips::toPixels(top)));
}

bool isDevelopmentRun() {
#ifdef TAMBREL_DEVELOPMENT_RUN
    return true;
#else
    return false;
#endif
}

void seedRandomAndPromote(RandomSource& random, const promotion::PageOpener& open) {
    random.seed(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
    promotion::promote(random, open);
}
