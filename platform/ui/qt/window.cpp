// The life of a window: creation, procedure, text and destruction.
#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>

#include "platform/ui/mdi.h"
#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/focus.h"
#include "platform/ui/qt/icons.h"
#include "platform/ui/qt/keyboard.h"
#include "platform/ui/qt/pane.h"
#include "platform/ui/qt/queue.h"
#include "platform/ui/qt/widgets.h"

namespace ui {

using namespace qt;

namespace {

bool lies_in_mdi_child(Window window) {
    for (; window; window = parent_window(window))
        if (window_kind(window) == WindowKind::MdiChild) return true;
    return false;
}

void make_child(Peer& peer, QWidget* container) {
    auto* pane = new ScrolledPane(peer.handle, peer.spec.background, container);
    peer.widget = pane;
    peer.client = pane->Client();
    // A click in a document activates it through the focus; a click on a bar must leave the focus alone.
    if (lies_in_mdi_child(peer.spec.parent)) pane->setFocusPolicy(Qt::ClickFocus);
    if (peer.Has(WS_HSCROLL)) pane->ShowBar(SB_HORZ);
    if (peer.Has(WS_VSCROLL)) pane->ShowBar(SB_VERT);
}

void make_widget(Peer& peer, QWidget* container) {
    switch (peer.spec.kind) {
    case WindowKind::Frame: return make_frame(peer);
    case WindowKind::Child: return make_child(peer, container);
    case WindowKind::MdiClient: return make_mdi_client(peer, container);
    case WindowKind::MdiChild: return make_mdi_child(peer);
    case WindowKind::Dialog: return make_dialog(peer, container);
    case WindowKind::Static: return make_static(peer, container);
    case WindowKind::Edit: return make_edit(peer, container);
    case WindowKind::MultiEdit: return make_multi_edit(peer, container);
    case WindowKind::PushButton:
    case WindowKind::CheckBox:
    case WindowKind::RadioButton: return make_button(peer, container);
    case WindowKind::GroupBox: return make_group_box(peer, container);
    case WindowKind::ListBox: return make_list_box(peer, container);
    case WindowKind::ComboBox: return make_combo_box(peer, container);
    case WindowKind::Gauge: return make_gauge(peer, container);
    case WindowKind::ToolBar: return make_tool_bar(peer, container);
    }
}

void set_initial_state(Peer& peer) {
    const WindowSpec& spec = peer.spec;
    set_window_text(peer.handle, std::string(spec.text));
    if (spec.icon) peer.widget->setWindowIcon(icon_of(spec.icon));
    if (spec.cursor != Cursor::Arrow) set_window_cursor(peer.handle, spec.cursor);
    if (spec.rect) move_window(peer.handle, *spec.rect);
    if (peer.Has(WS_DISABLED) && !peer.IsTopLevel()) peer.widget->setEnabled(false);

    if (peer.Is(WindowKind::Frame) && peer.Has(WS_MAXIMIZE)) peer.widget->setWindowState(Qt::WindowMaximized);
    show_window(peer.handle, peer.Has(WS_VISIBLE) ? SW_SHOW : SW_HIDE);
    if (!peer.Is(WindowKind::MdiChild) || !peer.Has(WS_VISIBLE)) return;
    if (peer.Has(WS_MINIMIZE))
        show_window(peer.handle, SW_MINIMIZE);
    else if (peer.Has(WS_MAXIMIZE))
        show_window(peer.handle, SW_MAXIMIZE);
}

bool holds_edit_text(const Peer& peer) {
    return peer.Is(WindowKind::Edit) || peer.Is(WindowKind::MultiEdit) || peer.Is(WindowKind::ComboBox);
}

// Says farewell to the window and all it holds, and forgets them. Their widgets go with the outermost.
void dismantle(const PeerRef& peer) {
    peer->dying = true;
    hide_caret(peer->handle);
    for (const PeerRef& other : peer->IsTopLevel() ? all_peers() : std::vector<PeerRef>{})
        if (other->IsTopLevel() && other->spec.parent == peer->handle) destroy_window(other->handle);
    call_program({.window = peer->handle, .id = WM_DESTROY});
    for (const Window handle : std::vector(peer->children))
        if (const PeerRef child = find_peer(handle); child && !child->dying) dismantle(child);
    unregister_peer(*peer);
}

void focus_active_document(const Peer& peer) {
    Window client = peer.Is(WindowKind::MdiClient) ? peer.handle : Window{};
    for (const Window child : peer.children)
        if (window_kind(child) == WindowKind::MdiClient) client = child;
    set_focus(mdi_active(client));
}

}  // namespace

Window qt::create_window_in(const WindowSpec& spec, QWidget* container) {
    const PeerRef peer = new_peer(spec);
    make_widget(*peer, container);
    if (!peer->widget) return {};
    if (!peer->client) peer->client = peer->widget;
    register_peer(peer);
    watch_window_events(*peer);
    set_initial_state(*peer);
    return peer->handle;
}

Window create_window(const WindowSpec& spec) {
    const PeerRef parent = find_peer(spec.parent);
    if (!QCoreApplication::instance() || (!parent && spec.kind != WindowKind::Frame)) return {};
    return create_window_in(spec, parent ? parent->client.data() : nullptr);
}

void destroy_window(Window window) {
    const PeerRef peer = find_peer(window);
    if (!peer || peer->dying) return;
    const FocusFreeze freeze;
    drop_focus_inside(window);
    if (peer->dying) return;
    dismantle(peer);

    if (peer->Is(WindowKind::MdiChild)) remove_mdi_child(*peer);
    if (QWidget* focused = peer->widget->focusWidget(); focused && !peer->IsTopLevel()) focused->clearFocus();
    discard(peer->widget);
    if (!peer->IsTopLevel()) return;
    note_in_front(nullptr);
    wake_loop();
}

void set_window_proc(Window window, WindowProc procedure) {
    const PeerRef peer = find_peer(window);
    if (!peer) return;
    peer->procedure = procedure;
    peer->reported_size = {-1, -1};
    if (!procedure) return;
    queue_posted({.window = window}, [](Message& message) {
        report_size(message.window);
        return false;
    });
}

long def_window_proc(const Message& message) {
    const PeerRef peer = find_peer(message.window);
    if (!peer) return 0;
    if (is_key_message(message.id)) default_key_action(message);
    if (message.id == WM_CLOSE && !peer->Is(WindowKind::Dialog)) destroy_window(message.window);
    if (message.id == WM_SETFOCUS) focus_active_document(*peer);
    return message.id == WM_QUERYENDSESSION;
}

std::string window_text(Window window) {
    const PeerRef peer = find_peer(window);
    if (!peer) return {};
    return holds_edit_text(*peer) ? from_qt(edit_text(*peer)) : peer->spec.text;
}

void set_window_text(Window window, std::string_view text) {
    const PeerRef peer = find_peer(window);
    if (!peer) return;
    // An edit's text comes back as it is typed, so it is Latin-1 both ways. What is only shown may be a name.
    const QString shown = to_qt_shown(text);
    peer->spec.text = text;
    if (holds_edit_text(*peer))
        set_edit_text(*peer, to_qt(text));
    else if (auto* label = widget_as<QLabel>(window))
        label->setText(with_bare_line_feeds(shown));
    else if (auto* button = widget_as<QAbstractButton>(window))
        button->setText(shown);
    else if (auto* box = widget_as<QGroupBox>(window))
        box->setTitle(shown);
    else
        peer->widget->setWindowTitle(shown);
}

}  // namespace ui
