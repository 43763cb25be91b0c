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

bool in_toolkit_loop() {
    return QThread::currentThread()->loopLevel() > 0;
}

QWidget* widget_of(const QWindow* window) {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->windowHandle() == window) return top;
    return nullptr;
}

// Only the help viewer, which is none of the program's business, gets its keys directly.
bool keys_are_queued(const QWindow* window) {
    const QWidget* top = widget_of(window);
    // A completer's pop-up has no parent; its keys must not overtake those typed before it opened.
    if (top && top->windowType() == Qt::Popup && top->focusProxy()) top = top->focusProxy()->window();
    return top && !in_toolkit_loop() && (peer_of(top) || top->parentWidget() || top == top_modal());
}

bool is_shut_to_mouse(const QWindow* window) {
    const QWidget* top = widget_of(window);
    const PeerRef peer = peer_of(top);
    return is_blocked_by_modal(top) || (peer && peer->Has(WS_DISABLED)) ||
           window_kind(get_capture()) == WindowKind::Frame;
}

// Under X a pop-up grabs the keyboard, and keys still on their way to it when it closes are lost. They reach
// it through the queue anyway, so the grab is undone and what it caught is fetched before any key is handled.
void ungrab_keyboard_soon(QWindow* window) {
    if (window->type() != Qt::Popup || in_toolkit_loop() || QGuiApplication::platformName() != "xcb") return;
    queue_posted({}, [popup = QPointer<QWindow>(window)](Message&) {
        if (popup && popup->isVisible()) popup->setKeyboardGrabEnabled(false);
        QGuiApplication::sync();
        return false;
    });
}

// Events are taken at the QWindow: by the time they reach a widget, Tab has already moved the focus.
class InputFilter : public QObject {
public:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (!receiver->isWindowType() || replaying_ > 0) return false;
        auto* window = static_cast<QWindow*>(receiver);
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            return keys_are_queued(window) && Override(*static_cast<QKeyEvent*>(event));
        case QEvent::KeyPress:
        case QEvent::KeyRelease: return keys_are_queued(window) && Queue(*static_cast<QKeyEvent*>(event));
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease: return HoldBack(window, *static_cast<QMouseEvent*>(event));
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::Close: return RefuseIfBlocked(window, *event);
        case QEvent::Show: ungrab_keyboard_soon(window); return false;
        case QEvent::FocusIn:
            if (is_blocked_by_modal(widget_of(window))) top_modal()->activateWindow();
            return false;
        default: return false;
        }
    }

private:
    // Qt's shortcuts would beat the program's key map. Alt alone is left to the menu bar.
    static bool Override(QKeyEvent& event) {
        if (event.key() == Qt::Key_Alt) return false;
        event.accept();
        return true;
    }

    static bool RefuseIfBlocked(const QWindow* window, QEvent& event) {
        if (!top_modal() || !is_blocked_by_modal(widget_of(window))) return false;
        event.ignore();
        return true;
    }

    bool Queue(const QKeyEvent& event) {
        queue_key(event);
        keys_waiting_ = true;
        return true;
    }

    // A click waits behind the keys typed before it.
    bool HoldBack(QWindow* window, const QMouseEvent& event) {
        keys_waiting_ = keys_waiting_ && has_queued_input();
        if (!keys_waiting_ || in_toolkit_loop()) return IsRefused(window, event);

        const std::shared_ptr<QMouseEvent> click(event.clone());
        queue_input({}, [this, click, target = QPointer<QWindow>(window)](Message&) {
            const Scope replaying(replaying_);
            if (target && !IsRefused(target, *click)) QApplication::sendEvent(target, click.get());
            return false;
        });
        return true;
    }

    // A release always goes through, or a drag that began earlier would never end.
    static bool IsRefused(const QWindow* window, const QMouseEvent& event) {
        return event.type() != QEvent::MouseButtonRelease && is_shut_to_mouse(window);
    }

    bool keys_waiting_ = false;
    int replaying_ = 0;
};

}  // namespace

void install_input_filter() {
    qApp->installEventFilter(&state<InputFilter>());
}

}  // namespace ui::qt
