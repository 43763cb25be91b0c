#include "platform/ui/qt/input_filter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QThread>
#include <QWindow>

#include "platform/ui/qt/keyboard.h"
#include "platform/ui/qt/modal.h"
#include "platform/ui/qt/peer.h"
#include "platform/ui/qt/queue.h"
#include "platform/ui/qt/state.h"

namespace ui::qt {
namespace {

// Events are taken at the QWindow: by the time they reach a widget, Tab has already moved the focus.
class InputFilter : public QObject {
public:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (!receiver->isWindowType() || replaying_ > 0) return false;
        auto* window = static_cast<QWindow*>(receiver);
        switch (event->type()) {
        case QEvent::ShortcutOverride: return TakesKeys(window) && Override(*static_cast<QKeyEvent*>(event));
        case QEvent::KeyPress:
        case QEvent::KeyRelease: return TakesKeys(window) && Queue(*static_cast<QKeyEvent*>(event));
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease: return HoldBack(window, *static_cast<QMouseEvent*>(event));
        default: return false;
        }
    }

private:
    static bool InToolkitLoop() { return QThread::currentThread()->loopLevel() > 0; }

    static PeerRef PeerOf(const QWindow* window) {
        for (const QWidget* top : QApplication::topLevelWidgets())
            if (top->windowHandle() == window) return peer_of(top);
        return nullptr;
    }

    static bool IgnoresClicks(const QWindow* window) {
        const PeerRef peer = PeerOf(window);
        return (peer && peer->Has(WS_DISABLED)) || window_kind(get_capture()) == WindowKind::Frame;
    }

    // Menus and the help viewer get their keys directly, unless earlier ones are still waiting.
    static bool TakesKeys(const QWindow* window) {
        const bool is_modal = top_modal() && top_modal()->windowHandle() == window;
        return !InToolkitLoop() && (is_modal || PeerOf(window) || has_queued_input());
    }

    // Qt's shortcuts would beat the program's key map. Alt alone is left to the menu bar, where the style
    // uses it.
    static bool Override(QKeyEvent& event) {
        if (event.key() == Qt::Key_Alt) return false;
        event.accept();
        return true;
    }

    bool Queue(const QKeyEvent& event) {
        queue_key(event);
        keys_waiting_ = true;
        return true;
    }

    // A click waits behind the keys typed before it.
    bool HoldBack(QWindow* window, const QMouseEvent& event) {
        if (InToolkitLoop()) return false;
        if (event.type() != QEvent::MouseButtonRelease && IgnoresClicks(window)) return true;
        keys_waiting_ = keys_waiting_ && has_queued_input();
        if (!keys_waiting_) return false;

        const std::shared_ptr<QMouseEvent> click(event.clone());
        queue_input({}, [this, click, target = QPointer<QWindow>(window)](Message&) {
            const Scope replaying(replaying_);
            if (target) QApplication::sendEvent(target, click.get());
            return false;
        });
        return true;
    }

    bool keys_waiting_ = false;
    int replaying_ = 0;
};

}  // namespace

void install_input_filter() {
    qApp->installEventFilter(&state<InputFilter>());
}

}  // namespace ui::qt
