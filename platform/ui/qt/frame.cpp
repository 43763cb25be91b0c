// The top-level window.
#include <QApplication>
#include <QMainWindow>
#include <QScreen>

#include "platform/ui/qt/handover.h"
#include "platform/ui/qt/icons.h"
#include "platform/ui/qt/menus.h"
#include "platform/ui/qt/pane.h"
#include "platform/ui/qt/widgets.h"

namespace ui::qt {
namespace {

constexpr QSize kUsualSize(1100, 780);
constexpr QSize kSmallestSize(240, 160);

}  // namespace

// The pane and the hand-over listener belong to the frame and end with it. The peer's handle and
// spec must be set before the call.
void make_frame(Peer& peer) {
    auto* frame = new QMainWindow;
    peer.widget = frame;
    peer.client = new Pane(peer.handle, peer.spec.background, frame);
    frame->setCentralWidget(peer.client);
    frame->setContextMenuPolicy(Qt::PreventContextMenu);
    frame->setMinimumSize(kSmallestSize);
    // Takes the smaller of each dimension: with 1000 x 700 available, the frame opens at 900 x
    // 630.
    frame->resize(kUsualSize.boundedTo(QApplication::primaryScreen()->availableSize() * 0.9));
    if (peer.spec.menu) fill_menu_bar(*frame->menuBar(), peer);
    // Set on the application, so it is the default for its other windows too.
    if (peer.spec.icon) QApplication::setWindowIcon(icon_of(peer.spec.icon));
    listen_for_handover(peer.spec.class_name, peer.handle, frame);
}

}  // namespace ui::qt
