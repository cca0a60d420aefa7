#include "app/PointerFeedback.h"

#include "app/MainWindow.h"
#include "results/ResultsView.h"
#include "shell/PointerStates.h"

#include <QEvent>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPushButton>

#include <utility>

namespace pointer_feedback {

namespace {

using pointer_states::Place;

// Where a move counts: anywhere over the widget, or only over its own surface, where no child
// control lies. A move a child control did not take is handed on to its container, and must
// not count as a move over the container.
enum class Reach { Whole, OwnSurface };

class Watcher : public QObject {
public:
    explicit Watcher(MainWindow& window) : QObject(&window), m_window(window) {}

    void watch(QWidget* widget, Place place, Reach reach) {
        // Without tracking a widget hears of the mouse only while a button is held.
        widget->setMouseTracking(true);
        widget->installEventFilter(this);
        m_watched.insert(widget, {place, reach});
    }

    // A list, its viewport (where the rows are) and its header are one control.
    void watchList(QAbstractScrollArea* list) {
        watch(list, Place::Surface, Reach::Whole);
        watch(list->viewport(), Place::Surface, Reach::Whole);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseMove) return false;
        auto* widget = static_cast<QWidget*>(watched);
        const auto found = m_watched.constFind(widget);
        if (found == m_watched.constEnd()) return false;
        const auto [place, reach] = *found;
        if (reach == Reach::OwnSurface) {
            const auto* move = static_cast<QMouseEvent*>(event);
            if (widget->childAt(move->position().toPoint())) return false;
        }
        m_window.setMousePointer(pointer_states::afterMove(m_window.mousePointer(), place));
        return false;
    }

private:
    MainWindow& m_window;
    QHash<QWidget*, std::pair<Place, Reach>> m_watched;
};

}  // namespace

void install(MainWindow& w) {
    auto* watcher = new Watcher(w);
    for (QPushButton* button :
         {w.PushButton1, w.PushButton2, w.PushButton3, w.PushButton4, w.PushButton5}) {
        watcher->watch(button, Place::PushButton, Reach::Whole);
    }
    watcher->watch(&w, Place::Surface, Reach::OwnSurface);
    for (QGroupBox* frame : {w.Frame1, w.Frame2, w.Frame3, w.Frame4}) {
        watcher->watch(frame, Place::Surface, Reach::OwnSurface);
    }
    watcher->watchList(w.ListView1);
    watcher->watchList(w.ListView1->header());
}

}  // namespace pointer_feedback
