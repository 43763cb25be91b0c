/*
 * Keeps the registry that ties a window's handle to its peer, and answers the program's simple
 * questions about windows from it. new_peer makes a record with a fresh handle, the caller gives
 * it a widget, and register_peer then lets find_peer see it. The other queries go through
 * find_peer or apply its test for a living widget, so a handle whose widget is gone counts as no
 * window, even before unregister_peer has run.
 */
#include "platform/ui/qt/peer.h"

#include <QVariant>
#include <map>

#include "platform/ui/qt/state.h"

namespace ui {
namespace qt {
namespace {

constexpr char kHandleProperty[] = "windowHandle";

struct Registry {
    std::map<Window, PeerRef> peers;
};

}  // namespace

PeerRef new_peer(const WindowSpec& spec) {
    // Serials start at 1 and are not reused, so an old handle cannot come to mean a newer window.
    static std::uint64_t last_serial = 0;
    return std::make_shared<Peer>(Peer{.handle = {++last_serial}, .spec = spec});
}

void register_peer(const PeerRef& peer) {
    peer->widget->setProperty(kHandleProperty, qulonglong{peer->handle.serial});
    state<Registry>().peers[peer->handle] = peer;
    const PeerRef parent = find_peer(peer->spec.parent);
    // A dialog with a parent is not entered among its children, so child_windows does not list it.
    if (parent && !peer->IsTopLevel()) parent->children.push_back(peer->handle);
}

void unregister_peer(const Peer& peer) {
    if (const PeerRef parent = find_peer(peer.spec.parent)) std::erase(parent->children, peer.handle);
    state<Registry>().peers.erase(peer.handle);
}

PeerRef find_peer(Window window) {
    const auto& peers = state<Registry>().peers;
    const auto found = peers.find(window);
    return found != peers.end() && found->second->widget ? found->second : nullptr;
}

PeerRef peer_of(const QWidget* widget) {
    // A widget without the property reads as serial 0, which no peer has. The walk ends at the
    // first Qt window, so it does not pass from a pop-up to the window that owns it.
    for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget())
        if (PeerRef peer = find_peer({widget->property(kHandleProperty).toULongLong()})) return peer;
    return nullptr;
}

std::vector<PeerRef> all_peers() {
    std::vector<PeerRef> living;
    for (const auto& [handle, peer] : state<Registry>().peers)
        if (peer->widget) living.push_back(peer);
    return living;
}

PeerRef main_frame() {
    for (const auto& [handle, peer] : state<Registry>().peers)
        if (peer->widget && peer->Is(WindowKind::Frame)) return peer;
    return nullptr;
}

bool is_inside(Window window, Window ancestor) {
    for (PeerRef peer = find_peer(window); peer; peer = find_peer(peer->spec.parent)) {
        if (peer->handle == ancestor) return true;
        // A dialog is therefore not inside the frame that is its parent.
        if (peer->IsTopLevel()) break;
    }
    return false;
}

}  // namespace qt

using namespace qt;

bool is_window(Window window) {
    return find_peer(window) != nullptr;
}

void set_window_data(Window window, void* data) {
    if (const PeerRef peer = find_peer(window)) peer->data = data;
}

void* window_data(Window window) {
    const PeerRef peer = find_peer(window);
    return peer ? peer->data : nullptr;
}

WindowKind window_kind(Window window) {
    const PeerRef peer = find_peer(window);
    return peer ? peer->spec.kind : WindowKind::Child;
}

int window_id(Window window) {
    const PeerRef peer = find_peer(window);
    return peer ? peer->spec.id : 0;
}

Window parent_window(Window window) {
    const PeerRef peer = find_peer(window);
    return peer && is_window(peer->spec.parent) ? peer->spec.parent : Window{};
}

std::vector<Window> child_windows(Window window) {
    const PeerRef peer = find_peer(window);
    return peer ? peer->children : std::vector<Window>{};
}

Window child_window(Window parent, int id) {
    // An id of 0 matches nothing, since window_id also gives 0 for an unknown window.
    for (const Window child : child_windows(parent))
        if (id != 0 && window_id(child) == id) return child;
    return {};
}

}  // namespace ui
