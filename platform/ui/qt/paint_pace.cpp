#include "platform/ui/qt/paint_pace.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/ui/qt/state.h"

namespace ui::qt {
namespace {

// About the screen's own pace. Long work that changes a window at each step and pumps messages after it
// would otherwise spend most of its time painting what nobody can see: a window asked to paint again within
// a frame is painted once the frame is over, with all that has changed meanwhile, or as soon as the program
// waits for messages.
constexpr qint64 kFrameMs = 16;

class PaintPace : public QObject {
public:
    PaintPace() { clock_.start(); }

    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() != QEvent::UpdateRequest || !receiver->isWidgetType()) return false;
        auto* window = static_cast<QWidget*>(receiver);
        const qint64 now = clock_.elapsed();
        auto [entry, added] = windows_.try_emplace(window, Window{now - kFrameMs, false});
        if (added) connect(window, &QObject::destroyed, this, [this, window] { windows_.erase(window); });
        Window& pace = entry->second;
        const qint64 since = now - pace.painted_at;
        if (forced_ > 0 || since >= kFrameMs) {
            pace.painted_at = now;
            return false;
        }
        if (!pace.held) {
            pace.held = true;
            QTimer::singleShot(kFrameMs - since, window, [this, window] {
                if (!std::exchange(windows_[window].held, false)) return;
                QCoreApplication::postEvent(window, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
            });
        }
        return true;
    }

    void PaintNow(QWidget* window) {
        const Scope forced(forced_);
        QApplication::sendPostedEvents(window, QEvent::UpdateRequest);
        if (const auto entry = windows_.find(window); entry != windows_.end() && entry->second.held) {
            entry->second.held = false;
            QEvent request(QEvent::UpdateRequest);
            QApplication::sendEvent(window, &request);
        }
    }

    bool PaintHeld() {
        std::vector<QPointer<QWidget>> held;
        for (auto& [window, pace] : windows_) {
            if (pace.held) held.emplace_back(window);
        }
        for (const QPointer<QWidget>& window : held) {
            if (!window) continue;
            PaintNow(window);
        }
        return !held.empty();
    }

private:
    struct Window {
        qint64 painted_at;
        bool held;  // to be painted when its frame is over
    };

    QElapsedTimer clock_;
    std::unordered_map<QWidget*, Window> windows_;
    int forced_ = 0;
};

}  // namespace

void install_paint_pace() {
    qApp->installEventFilter(&state<PaintPace>());
}

void paint_now(QWidget* window) {
    state<PaintPace>().PaintNow(window);
}

bool paint_held() {
    return state<PaintPace>().PaintHeld();
}

}  // namespace ui::qt
