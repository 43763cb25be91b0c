/*
 * Translates Qt's focus into the program's: one window holds it, and WM_KILLFOCUS and WM_SETFOCUS
 * tell of each move. Qt's focus signal only notes which top-level window is in front and queues a
 * sync_focus, which works out the holder and calls move_focus if it changed. Calls from the
 * program sync at once. All of it shares the Focus state, and a FocusFreeze holds the syncing back
 * while it lives.
 */
#include "platform/ui/qt/focus.h"

#include <QApplication>
#include <QMenuBar>

#include "platform/ui/qt/modal.h"
#include "platform/ui/qt/peer.h"
#include "platform/ui/qt/queue.h"
#include "platform/ui/qt/state.h"

namespace ui {
namespace qt {
namespace {

struct Focus {
    Window holder;
    QPointer<QWidget> in_front;
    bool elsewhere = false;  // in another program, or the help viewer
    // Counts the FocusFreeze objects alive, which may be nested.
    int freezes = 0;
};

Focus& focus() {
    return state<Focus>();
}

void move_focus(Window to) {
    // The new holder is recorded before the program is told, so get_focus already answers with it
    // during WM_KILLFOCUS.
    const Window from = std::exchange(focus().holder, to);
    if (from == to) return;
    call_program({.window = from, .id = WM_KILLFOCUS, .other = to});
    // While handling WM_KILLFOCUS the program may have moved the focus elsewhere. That inner move
    // has sent its own messages, and this one is out of date.
    if (focus().holder == to) call_program({.window = to, .id = WM_SETFOCUS, .other = from});
}

void on_focus_changed(QWidget*, QWidget* now) {
    QWidget* active = now ? now->window() : QApplication::activeWindow();
    // An open menu or drop-down list leaves the focus, as the program sees it, where it was.
    if (QApplication::activePopupWidget() || (active && active->windowType() == Qt::Popup)) return;
    focus().elsewhere = !peer_of(active);
    if (!focus().elsewhere) focus().in_front = active;
    // Not now: the program would move the focus on while Qt's own listeners have yet to hear of this move,
    // and an MDI child then chases it for ever.
    queue_posted({}, [](Message&) {
        sync_focus();
        return false;
    });
}

}  // namespace

void start_tracking_focus() {
    QObject::connect(qApp, &QApplication::focusChanged, on_focus_changed);
}

QWidget* key_top_level() {
    // A modal dialog comes before the window last in front, and that one counts only while it is
    // visible. The main frame is the last resort.
    if (QWidget* modal = top_modal()) return modal;
    if (focus().in_front && focus().in_front->isVisible()) return focus().in_front;
    const PeerRef frame = main_frame();
    return frame ? frame->widget : nullptr;
}

void note_in_front(QWidget* top_level) {
    if (top_level) focus().in_front = top_level;
    focus().elsewhere = false;
    sync_focus();
}

void sync_focus() {
    if (focus().freezes > 0) return;
    QWidget* top = focus().elsewhere ? nullptr : key_top_level();
    QWidget* widget = top && top->focusWidget() ? top->focusWidget() : top;
    // While the keyboard is in the menu bar, the holder stays, so that leave_menu_bar can give the
    // focus back to it.
    if (qobject_cast<QMenuBar*>(widget)) return;
    const PeerRef peer = peer_of(widget);
    // A window that is being destroyed gets no focus; the holder becomes none instead.
    move_focus(peer && !peer->dying ? peer->handle : Window{});
}

void leave_menu_bar() {
    QWidget* top = key_top_level();
    if (!top || !qobject_cast<QMenuBar*>(top->focusWidget())) return;
    const PeerRef holder = find_peer(focus().holder);
    const PeerRef heir = holder ? holder : peer_of(top);
    if (heir) set_focus(heir->handle);
}

FocusFreeze::FocusFreeze() {
    ++focus().freezes;
}

FocusFreeze::~FocusFreeze() {
    // The count goes down first, or sync_focus would return at once. However many moves happened
    // under the freeze, the program hears only of the outcome.
    --focus().freezes;
    sync_focus();
}

void drop_focus_inside(Window window) {
    if (is_inside(focus().holder, window)) move_focus({});
}

}  // namespace qt

using namespace qt;

void set_focus(Window window) {
    const PeerRef peer = find_peer(window);
    if (!peer) return;
    // As when the user tabs there, an edit of a dialog comes up with its text selected.
    peer->client->setFocus(peer->Is(WindowKind::Edit) || peer->Is(WindowKind::ComboBox)
                               ? Qt::TabFocusReason
                               : Qt::OtherFocusReason);
    // Doesn't wait for the queued sync, so unless a freeze is on, the program has its focus
    // messages before this returns.
    sync_focus();
}

Window get_focus() {
    // The recorded holder may have been destroyed since.
    return is_window(focus().holder) ? focus().holder : Window{};
}

Window active_window() {
    const PeerRef peer = focus().elsewhere ? nullptr : peer_of(key_top_level());
    return peer ? peer->handle : Window{};
}

void activate_window(Window window) {
    const PeerRef peer = find_peer(window);
    if (!peer) return;
    QWidget* top = peer->widget->window();
    // Clears only the minimized state, so a maximized window comes back maximized.
    top->setWindowState(top->windowState() & ~Qt::WindowMinimized);
    top->raise();
    top->activateWindow();
    // Noted without waiting for the window system, so that active_window() is right straight away.
    note_in_front(top);
}

void flash_window(Window window) {
    if (const PeerRef peer = find_peer(window)) QApplication::alert(peer->widget->window());
}

}  // namespace ui
