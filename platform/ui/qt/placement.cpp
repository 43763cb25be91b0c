// Where a window is, whether it shows, and what of it needs painting.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QLayout>

#include "platform/ui/mdi.h"
#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/focus.h"
#include "platform/ui/qt/paint_pace.h"
#include "platform/ui/qt/pane.h"
#include "platform/ui/qt/queue.h"
#include "platform/ui/qt/screen_room.h"
#include "platform/ui/qt/widgets.h"

namespace ui {

using namespace qt;

namespace {

// Qt lays a hidden widget out only when it is shown, but the program asks for its client area at once.
void lay_out_now(const Peer& peer) {
    // A visible widget has been laid out by Qt already, and dialogs are left alone.
    if (peer.widget->isVisible() || peer.Is(WindowKind::Dialog)) return;
    if (auto* pane = dynamic_cast<ScrolledPane*>(peer.widget.data())) pane->Arrange();
    if (QLayout* layout = peer.widget->layout()) {
        layout->invalidate();
        layout->activate();
    }
}

SizeKind size_kind(Window window) {
    // Minimized is tested first, so a window that was maximized before counts as SIZE_MINIMIZED.
    if (is_iconic(window)) return SIZE_MINIMIZED;
    return is_zoomed(window) ? SIZE_MAXIMIZED : SIZE_RESTORED;
}

void apply(QWidget& widget, ShowCommand command) {
    switch (command) {
    case SW_HIDE: return widget.hide();
    case SW_SHOW: return widget.show();
    case SW_MINIMIZE: return widget.showMinimized();
    case SW_MAXIMIZE: return widget.showMaximized();
    case SW_RESTORE: break;
    }
    // Clearing this one flag brings a minimized window back as it was, maximized if it had been
    // so. showNormal would drop the maximized state too.
    if (widget.isWindow() && widget.isMinimized())
        widget.setWindowState(widget.windowState() & ~Qt::WindowMinimized);
    else
        widget.showNormal();
}

}  // namespace

void qt::report_size(Window window) {
    const PeerRef peer = find_peer(window);
    if (!peer || !peer->procedure || peer->dying) return;
    const Rect area = client_rect(window);
    const SizeKind kind = size_kind(window);
    // The reported size starts at -1 by -1, which no client area has, so the first call for a
    // window gets through.
    if (area.Extent() == peer->reported_size && kind == peer->reported_kind) return;
    // Noted before the call, because the handler may come back here, for instance through
    // move_window. With the size unchanged, that inner call then ends at the test above instead of
    // recursing.
    peer->reported_size = area.Extent();
    peer->reported_kind = kind;
    call_program({.window = window, .id = WM_SIZE, .code = kind, .rect = area});
}

void show_window(Window window, ShowCommand command) {
    const PeerRef peer = find_peer(window);
    if (!peer) return;
    // Must be read before apply, which changes the hidden state.
    const bool appears = peer->widget->isHidden() && command != SW_HIDE;
    // A child that already shows is made active before it is maximized. One that only now appears
    // is activated further down, once it is visible.
    if (peer->Is(WindowKind::MdiChild) && command == SW_MAXIMIZE && !appears) mdi_activate(window);
    apply(*peer->widget, command);
    if (command == SW_HIDE || command == SW_MINIMIZE) return sync_focus();
    if (peer->Is(WindowKind::MdiChild) && appears) mdi_activate(window);
    if (peer->IsTopLevel() && appears) {
        // The place is checked only after the window has been shown, since the size of its frame
        // may not be known earlier.
        keep_on_screen(*peer->widget);
        note_in_front(peer->widget);
    }
}

bool is_window_visible(Window window) {
    const PeerRef peer = find_peer(window);
    // A control counts as visible when only its top-level window keeps it from the screen, so the
    // program can ask about it before that window shows. A top-level window must really be
    // showing.
    return peer && (peer->widget->isVisible() ||
                    (!peer->IsTopLevel() && peer->widget->isVisibleTo(peer->widget->window())));
}

bool is_iconic(Window window) {
    const PeerRef peer = find_peer(window);
    return peer && peer->widget->isMinimized();
}

bool is_zoomed(Window window) {
    const PeerRef peer = find_peer(window);
    // Qt keeps the maximized flag on a minimized window, so that case has to be ruled out.
    return peer && peer->widget->isMaximized() && !peer->widget->isMinimized();
}

void enable_window(Window window, bool enable) {
    const PeerRef peer = find_peer(window);
    // Goes on only if the state really changes: with WS_DISABLED set and enable true, the flag is
    // flipped off below. A repeated call sends no second WM_ENABLE.
    if (!peer || peer->Has(WS_DISABLED) != enable) return;
    peer->spec.style ^= WS_DISABLED;
    // Qt would grey a top-level window's dialogs along with it, so there the input filter does the work.
    if (!peer->IsTopLevel()) peer->widget->setEnabled(enable);
    call_program({.window = window, .id = WM_ENABLE, .flag = enable});
    sync_focus();
}

bool is_window_enabled(Window window) {
    const PeerRef peer = find_peer(window);
    return peer && !peer->Has(WS_DISABLED) && peer->widget->isEnabled();
}

void move_window(Window window, const Rect& rect) {
    const PeerRef peer = find_peer(window);
    if (!peer) return;
    // Negative measures become 0, so a child asked to be -5 wide gets width 0. A top-level window
    // with no area is not moved at all.
    const QRect place(to_qt(rect).topLeft(), to_qt(rect).size().expandedTo({0, 0}));
    if (peer->IsTopLevel() && place.isEmpty()) return;
    // A place remembered from a larger or another screen must not put the window out of reach.
    peer->widget->setGeometry(peer->IsTopLevel() ? kept_on_screen(place) : place);
    // Qt holds back the resize event of a hidden widget until it shows, so the new size is
    // reported here. If an event does follow, report_size finds nothing new.
    report_size(window);
}

Rect window_rect(Window window) {
    const PeerRef peer = find_peer(window);
    return peer ? from_qt(peer->widget->geometry()) : Rect{};
}

Rect normal_rect(Window window) {
    const PeerRef peer = find_peer(window);
    // Only a minimized or maximized window has a normal place apart from its present one. When Qt
    // knows no valid one, the present place is given.
    if (!peer || size_kind(window) == SIZE_RESTORED) return window_rect(window);
    if (peer->Is(WindowKind::MdiChild)) return mdi_normal_rect(*peer);
    const QRect normal = peer->widget->normalGeometry();
    return normal.isValid() ? from_qt(normal) : window_rect(window);
}

Rect client_rect(Window window) {
    const PeerRef peer = find_peer(window);
    if (!peer) return {};
    // Without this, a window that has not been shown yet would give the size from before its
    // layout ran.
    lay_out_now(*peer);
    return from_qt(peer->client->rect());
}

Point client_to_screen(Window window, Point point) {
    const PeerRef peer = find_peer(window);
    return peer ? from_qt(peer->client->mapToGlobal(to_qt(point))) : point;
}

Point screen_to_client(Window window, Point point) {
    const PeerRef peer = find_peer(window);
    return peer ? from_qt(peer->client->mapFromGlobal(to_qt(point))) : point;
}

Size preferred_size(Window control) {
    const PeerRef peer = find_peer(control);
    // Qt gives -1 by -1 for a widget with no preference, which becomes 0 by 0 here.
    return peer ? from_qt(peer->widget->sizeHint().expandedTo({0, 0})) : Size{};
}

void invalidate(Window window) {
    const PeerRef peer = find_peer(window);
    if (!peer) return;
    peer->client->update();
    // A Qt scroll area draws its contents on the viewport, a widget of its own, which an update of
    // the outer widget need not repaint.
    if (peer->Is(WindowKind::ListBox)) widget_as<QAbstractScrollArea>(window)->viewport()->update();
}

void invalidate(Window window, const Rect& rect) {
    if (const PeerRef peer = find_peer(window)) peer->client->update(to_qt(rect));
}

void update_window(Window window) {
    const PeerRef peer = find_peer(window);
    // Under a frame of Qt's nothing is painted at once, since that could re-enter a paint already
    // going on. Areas marked by invalidate stay marked and are painted later.
    if (peer && !in_send_message()) paint_now(peer->widget->window());
}

void scroll_window(Window window, int dx, int dy) {
    const PeerRef peer = find_peer(window);
    if (!peer) return;
    // The caret's image moves with the rest, and must be painted over where it lands.
    const std::optional<Rect> caret = caret_rect(window);
    // Given a rectangle, Qt moves the pixels only and leaves child widgets where they are.
    peer->client->scroll(dx, dy, peer->client->rect());
    // Both places are repainted: with dy at -16, a caret at y 100 marks its rectangle at 100 and
    // again at 84.
    if (caret) peer->client->update(QRegion(to_qt(*caret)) + to_qt(*caret).translated(dx, dy));
}

}  // namespace ui
