/*
 * Watches mouse moves over the main window's buttons, frames, surface and list view through one
 * event filter, and on each move sets the window's pointer state to what pointer_states::afterMove
 * gives for the current state and the place under the pointer.
 */
#include "shell/PointerFeedback.h"

#include "app/MainWindow.h"
#include "results/ResultsView.h"
#include "shell/PointerStates.h"

#include <QEvent>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPushButton>
#include <QSet>

namespace pointer_feedback {

namespace {

using pointer_states::Place;

class Watcher : public QObject {
public:
    // Parented to the window, which deletes it.
    explicit Watcher(MainWindow& window) : QObject(&window), m_window(window) {}

    void watch(QWidget* widget, Place place) {
        // Without tracking a widget hears of the mouse only while a button is held.
        widget->setMouseTracking(true);
        widget->installEventFilter(this);
        m_places.insert(widget, place);
        // List parts skip the childAt test, so a move still counts where the list's viewport or
        // header covers it.
        if (place == Place::Surface && !isListPart(widget)) m_surfaces.insert(widget);
    }

    void watchList(QAbstractScrollArea* list) {
        m_list.insert(list);
        m_list.insert(list->viewport());
        watch(list, Place::Surface);
        watch(list->viewport(), Place::Surface);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Every path returns false, so the widget still gets its event.
        if (event->type() != QEvent::MouseMove) return false;
        auto* widget = static_cast<QWidget*>(watched);
        const auto found = m_places.constFind(widget);
        if (found == m_places.constEnd()) return false;
        // A move a child control did not take is handed on to its container; it counts only
        // where the pointer really is over the container's own surface.
        if (m_surfaces.contains(widget)) {
            const auto* move = static_cast<QMouseEvent*>(event);
            // E.g. a move over a frame's button is left to the button's own entry.
            if (widget->childAt(move->position().toPoint())) return false;
        }
        m_window.setMousePointer(pointer_states::afterMove(m_window.mousePointer(), *found));
        return false;
    }

private:
    bool isListPart(QWidget* widget) const { return m_list.contains(widget); }

    MainWindow& m_window;
    QHash<QWidget*, Place> m_places;
    QSet<QWidget*> m_surfaces;
    QSet<QWidget*> m_list;
};

}  // namespace

void install(MainWindow& w) {
    auto* watcher = new Watcher(w);
    for (QPushButton* button :
         {w.PushButton1, w.PushButton2, w.PushButton3, w.PushButton4, w.PushButton5}) {
        watcher->watch(button, Place::PushButton);
    }
    watcher->watch(&w, Place::Surface);
    for (QGroupBox* frame : {w.Frame1, w.Frame2, w.Frame3, w.Frame4}) {
        watcher->watch(frame, Place::Surface);
    }
    watcher->watchList(w.ListView1);
    // The header is a scroll area of its own, with its own viewport.
    watcher->watchList(w.ListView1->header());
}

}  // namespace pointer_feedback
