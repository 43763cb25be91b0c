// The layer's record of a window, which ties its handle to Qt's widgets.
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "platform/ui/window.h"

namespace ui::qt {

struct Peer {
    Window handle;
    WindowSpec spec;  // its text is kept current for frames and MDI children
    std::vector<Window> children;
    QPointer<QWidget> widget;  // the whole window
    QPointer<QWidget> client;  // its client area, which also takes the focus
    WindowProc procedure = nullptr;
    void* data = nullptr;
    int text_limit = 0;
    bool dying = false;

    // What the last WM_SIZE said.
    Size reported_size{-1, -1};
    SizeKind reported_kind = SIZE_RESTORED;

    bool Is(WindowKind kind) const { return spec.kind == kind; }
    bool Has(Style style) const { return (spec.style & style) != 0; }
    bool IsTopLevel() const { return Is(WindowKind::Frame) || Is(WindowKind::Dialog); }
};

// Shared, because a handler may destroy the window while the layer is still working on it.
using PeerRef = std::shared_ptr<Peer>;

PeerRef new_peer(const WindowSpec& spec);
// Enters the peer, now that it has a widget.
void register_peer(const PeerRef& peer);
void unregister_peer(const Peer& peer);

PeerRef find_peer(Window window);
// The innermost window that holds the widget. Null in Qt's own dialogs and pop-ups.
PeerRef peer_of(const QWidget* widget);
// Oldest first.
std::vector<PeerRef> all_peers();
PeerRef main_frame();
bool is_inside(Window window, Window ancestor);

template <class Widget>
Widget* widget_as(Window window) {
    const PeerRef peer = find_peer(window);
    return peer ? dynamic_cast<Widget*>(peer->widget.data()) : nullptr;
}

// Sends WM_SIZE, if there is news.
void report_size(Window window);

}  // namespace ui::qt
