// The MDI client and its children. The client keeps its own account of the active child, because Qt's
// has none while another window is in front.
#include "platform/ui/mdi.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <algorithm>

#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/focus.h"
#include "platform/ui/qt/pane.h"
#include "platform/ui/qt/queue.h"
#include "platform/ui/qt/widgets.h"

namespace ui {

using namespace qt;

namespace {

constexpr int kCascadeStep = 28;
constexpr int kCascadeLength = 6;
constexpr QSize kSmallestNewChild(320, 200);

class MdiChild : public QMdiSubWindow {
public:
    explicit MdiChild(Window window) : window(window) {
        // Qt offers Ctrl+W for closing, a key that belongs to the program, and a way to cover the active
        // child.
        for (QAction* action : systemMenu()->actions()) {
            // Replaces whatever shortcut an entry of the system menu has; the loop runs over a
            // copy of the action list, so removing entries is harmless to it.
            if (!action->shortcut().isEmpty()) action->setShortcut(Qt::CTRL | Qt::Key_F4);
            if (action->isCheckable()) systemMenu()->removeAction(action);
        }
    }

    const Window window;
    // The last geometry held while neither minimized nor maximized, kept up to date by the move
    // and resize events. mdi_normal_rect reports it whatever the present state.
    QRect normal_place;

protected:
    void moveEvent(QMoveEvent* event) override {
        QMdiSubWindow::moveEvent(event);
        NotePlace();
    }
    void resizeEvent(QResizeEvent* event) override {
        QMdiSubWindow::resizeEvent(event);
        NotePlace();
    }

private:
    void NotePlace() {
        if (!isMinimized() && !isMaximized()) normal_place = geometry();
    }
};

class MdiArea : public QMdiArea {
public:
    using QMdiArea::QMdiArea;
    // The client's own record of the active child. It may name a window that has since gone, so
    // outside code should ask mdi_active, which checks.
    Window active;
};

MdiArea* area_of(const Peer& child) {
    return widget_as<MdiArea>(child.spec.parent);
}

void note_active(MdiArea& area, Window child) {
    area.active = child;
    // The top-level window remembers its focus widget even while another window is in front. If
    // that is already inside the child it stays, so activation does not pull the focus off one of
    // the child's controls.
    const PeerRef focused = peer_of(area.window()->focusWidget());
    if (!focused || !is_inside(focused->handle, child)) set_focus(child);
}

// Qt restores and maximizes children in passing as it switches among them. Only the state in which the
// active one ends up is reported.
bool resolve_system_command(Message& message) {
    // Runs when the queued message is taken out, so it reads the state the child has settled in,
    // not the one that caused the message. The command is filled in from that state.
    report_size(message.window);
    message.command = is_iconic(message.window)   ? SC_MINIMIZE
                      : is_zoomed(message.window) ? SC_MAXIMIZE
                                                  : SC_RESTORE;
    // Minimizing is reported for any child; the other states count just for the active one.
    return message.command == SC_MINIMIZE || mdi_active(parent_window(message.window)) == message.window;
}

QRect cascade_place(const MdiArea& area, int index) {
    const int offset = kCascadeStep * (index % kCascadeLength);
    // Leaves room for the deepest offset: in an 800x600 area each child is 660x460, and the sixth,
    // offset by 140, ends exactly at the edge. Index 6 starts again at offset 0. In a small area
    // the minimum size wins and children reach past the edge.
    const QSize size = area.size() - QSize(kCascadeStep, kCascadeStep) * (kCascadeLength - 1);
    return {QPoint(offset, offset), size.expandedTo(kSmallestNewChild)};
}

// The children that tiling and cascading move, restored, the topmost first.
std::vector<Window> restore_open_children(Window client) {
    std::vector<Window> children = mdi_stacking_order(client);
    // Filtering comes first, so minimized and hidden children stay as they are.
    std::erase_if(children, [](Window child) { return is_iconic(child) || !is_window_visible(child); });
    for (const Window child : children)
        if (is_zoomed(child)) show_window(child, SW_RESTORE);
    return children;
}

// Lines the minimized children up along the bottom, and returns the room above them.
QRect line_up_icons(Window client) {
    QRect room = to_qt(client_rect(client));
    // Starting at the full width makes the first icon open a row, so without icons no height is
    // lost. In a 500x300 room with icons of 160x30, three go at y 270 and the fourth, which would
    // end at 640, opens a row at y 240.
    int x = room.width();
    for (const Window child : child_windows(client)) {
        if (!is_iconic(child)) continue;
        auto* icon = widget_as<MdiChild>(child);
        if (x + icon->width() > room.width()) {
            x = 0;
            room.setHeight(room.height() - icon->height());
        }
        icon->move(x, room.height());
        x += icon->width();
    }
    return room;
}

void step_through(Window client, int step) {
    const std::vector<Window> children = child_windows(client);
    if (children.empty()) return;
    const auto current = std::find(children.begin(), children.end(), mdi_active(client)) - children.begin();
    // Adding the count keeps the index from going negative: a step of -1 from child 0 of 3 gives
    // (0 - 1 + 3) % 3 = 2.
    mdi_activate(children[(current + step + std::ssize(children)) % std::ssize(children)]);
}

}  // namespace

void qt::make_mdi_client(Peer& peer, QWidget* container) {
    auto* area = new MdiArea(container);
    peer.widget = area;
    area->setFrameShape(QFrame::NoFrame);
    const auto policy = [&peer](Style style) {
        return peer.Has(style) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    };
    area->setHorizontalScrollBarPolicy(policy(WS_HSCROLL));
    area->setVerticalScrollBarPolicy(policy(WS_VSCROLL));
    area->setBackground(to_qt(system_color(COLOR_APPWORKSPACE)));
    area->setGeometry(to_qt(client_rect(peer.spec.parent)));
    QObject::connect(area, &QMdiArea::subWindowActivated, area, [area](QMdiSubWindow* activated) {
        // Qt passes null when no child is active, for instance while another window is in front.
        // The cast then fails and the recorded child stands.
        auto* child = dynamic_cast<MdiChild*>(activated);
        if (child && is_window(child->window)) note_active(*area, child->window);
    });
}

void qt::make_mdi_child(Peer& peer) {
    MdiArea* area = area_of(peer);
    if (!area) return;
    auto* child = new MdiChild(peer.handle);
    peer.widget = child;
    // The peer's widget is the frame that Qt moves and sizes; its client is the pane inside, which
    // shows the program's content.
    peer.client = new Pane(peer.handle, peer.spec.background, child);
    peer.client->setFocusPolicy(Qt::ClickFocus);
    child->setWidget(peer.client);
    area->addSubWindow(child);
    const int others = static_cast<int>(child_windows(peer.spec.parent).size());
    child->normal_place = peer.spec.rect ? to_qt(*peer.spec.rect) : cascade_place(*area, others);
    child->setGeometry(child->normal_place);

    const auto on_state_change = [window = peer.handle](Qt::WindowStates before, Qt::WindowStates now) {
        // The exclusive or picks out the flags that changed, so mere activation queues nothing.
        // Queueing lets a run of passing changes finish before resolve_system_command looks at the
        // result.
        if ((before ^ now) & (Qt::WindowMinimized | Qt::WindowMaximized))
            queue_posted({.window = window, .id = WM_SYSCOMMAND}, resolve_system_command);
    };
    QObject::connect(child, &QMdiSubWindow::windowStateChanged, on_state_change);
}

void qt::remove_mdi_child(Peer& peer) {
    MdiArea* area = area_of(peer);
    if (!area) return;
    // All of this is read before the child is hidden, since hiding and removing it can make Qt
    // activate another one and change the record.
    const bool was_active = area->active == peer.handle;
    const bool was_maximized = peer.widget->isMaximized();
    const std::vector<Window> others = mdi_stacking_order(peer.spec.parent);
    const Window heir = !was_active ? area->active : others.empty() ? Window{} : others.front();

    peer.widget->hide();
    // Takes the child out of the area without deleting it.
    area->removeSubWindow(peer.widget);
    // Recorded before mdi_activate, which then sees the heir as the previous child too and has no
    // maximized state to carry over. The next step but one does that by hand, leaving a minimized
    // heir as it is.
    area->active = heir;
    mdi_activate(heir);
    if (was_active && was_maximized && !is_iconic(heir)) show_window(heir, SW_MAXIMIZE);
}

Rect qt::mdi_normal_rect(const Peer& peer) {
    return from_qt(widget_as<MdiChild>(peer.handle)->normal_place);
}

Window mdi_active(Window client) {
    const auto* area = widget_as<MdiArea>(client);
    const PeerRef active = area ? find_peer(area->active) : nullptr;
    return active && !active->dying ? active->handle : Window{};
}

std::vector<Window> mdi_stacking_order(Window client) {
    std::vector<Window> order;
    const auto* area = widget_as<MdiArea>(client);
    // Qt keeps sibling widgets from the bottom up, so inserting each at the front gives the
    // topmost first.
    for (QObject* object : area ? area->viewport()->children() : QObjectList()) {
        auto* child = dynamic_cast<MdiChild*>(object);
        if (child && is_window(child->window)) order.insert(order.begin(), child->window);
    }
    return order;
}

void mdi_activate(Window window) {
    const PeerRef peer = find_peer(window);
    auto* child = widget_as<MdiChild>(window);
    MdiArea* area = child ? area_of(*peer) : nullptr;
    if (!area) return;
    const FocusFreeze freeze;
    // Must be read before setActiveSubWindow, whose signal reaches note_active and overwrites the
    // record.
    const Window previous = area->active;
    const bool inherits_maximized = previous != window && is_zoomed(previous);
    area->setActiveSubWindow(child);
    child->raise();
    // Asked again because Qt may already have restored the previous child while switching.
    if (inherits_maximized && is_zoomed(previous)) show_window(previous, SW_RESTORE);
    if (inherits_maximized && !child->isMaximized()) child->showMaximized();
    // Repeated here because Qt's signal cannot be relied on while another window is in front.
    note_active(*area, window);
}

void mdi_next(Window client) {
    step_through(client, 1);
}

void mdi_previous(Window client) {
    step_through(client, -1);
}

void mdi_tile(Window client, TileDirection direction) {
    constexpr int kMostInOneStrip = 3;
    const std::vector<Window> children = restore_open_children(client);
    const QRect room = line_up_icons(client);
    const int count = static_cast<int>(children.size());
    // Rounds up, so 7 children make 3 strips, and no children make none, which skips the loop and
    // its divisions.
    const int strips = (count + kMostInOneStrip - 1) / kMostInOneStrip;
    const bool side_by_side = direction == MDITILE_VERTICAL;
    // The layout is computed once, as strips stacked from top to bottom. For the other direction
    // the room is transposed here and each rectangle's axes are swapped back when it is placed.
    const QSize size = side_by_side ? room.size() : room.size().transposed();

    for (int strip = 0, first = 0; strip < strips; ++strip) {
        // Shares out what is left among the strips left: 7 children in 3 strips go 7/3 = 2, 5/2 =
        // 2 and 3/1 = 3, so later strips take the surplus.
        const int in_strip = (count - first) / (strips - strip);
        for (int i = 0; i < in_strip; ++i) {
            // Multiplying before dividing makes neighbours share an edge and the last one reach
            // the border: a width of 100 for three children is cut at 0, 33, 66 and 100.
            const Rect r{size.width() * i / in_strip, size.height() * strip / strips,
                         size.width() * (i + 1) / in_strip, size.height() * (strip + 1) / strips};
            move_window(children[first + i], side_by_side ? r : Rect{r.top, r.left, r.bottom, r.right});
        }
        first += in_strip;
    }
}

void mdi_cascade(Window client) {
    const std::vector<Window> children = restore_open_children(client);
    line_up_icons(client);
    // The list begins with the topmost child, so indices are handed out downwards: three children
    // get offsets 56, 28 and 0, and each one lies below and to the right of those it covers.
    int index = static_cast<int>(children.size());
    for (const Window child : children)
        move_window(child, from_qt(cascade_place(*widget_as<MdiArea>(client), --index)));
}

void mdi_arrange_icons(Window client) {
    line_up_icons(client);
}

bool translate_mdi_sys_accel(Window client, const Message& message) {
    const Window active = mdi_active(client);
    if (message.id != WM_KEYDOWN || !message.modifiers.control || message.modifiers.alt) return false;
    // The key counts if it was meant for anything within the client's parent, not just for the
    // child itself.
    if (!active || !is_inside(message.window, parent_window(client))) return false;
    // Posted, so the child is not closed in the middle of handling this key.
    if (message.key == VK_F4) post_message({.window = active, .id = WM_CLOSE});
    if (message.key == VK_F6) step_through(client, message.modifiers.shift ? -1 : 1);
    // Both keys are reported as used once there is an active child, even when it is the only one
    // and stepping leads back to it.
    return message.key == VK_F4 || message.key == VK_F6;
}

}  // namespace ui
