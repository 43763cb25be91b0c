// Mouse capture and cursors. Qt grabs the mouse for a drag by itself, so capture is only an account.
#include <QApplication>
#include <QCursor>

#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/peer.h"
#include "platform/ui/qt/state.h"

namespace ui {
namespace {

using namespace qt;

struct Mouse {
    Window capture;
    Cursor cursor = Cursor::Arrow;
};

Qt::CursorShape shape_of(Cursor cursor) {
    switch (cursor) {
    case Cursor::IBeam: return Qt::IBeamCursor;
    case Cursor::Wait: return Qt::WaitCursor;
    case Cursor::SplitHorizontal: return Qt::SplitHCursor;
    case Cursor::Arrow: break;
    }
    return Qt::ArrowCursor;
}

}  // namespace

void set_capture(Window window) {
    state<Mouse>().capture = window;
}

void release_capture() {
    set_capture({});
}

// The window may have been destroyed since it took the capture, so the handle is checked when it
// is read.
Window get_capture() {
    const Window capture = state<Mouse>().capture;
    return is_window(capture) ? capture : Window{};
}

void set_window_cursor(Window window, Cursor cursor) {
    if (const PeerRef peer = find_peer(window)) peer->client->setCursor(shape_of(cursor));
}

// Qt stacks override cursors. This keeps at most one there, and none for Arrow, so that the
// widgets' own cursors show. From Wait to IBeam, Wait is taken off before IBeam goes on. The
// previous cursor is returned so that a caller such as ModalSession can put it back.
Cursor set_cursor(Cursor cursor) {
    const Cursor previous = std::exchange(state<Mouse>().cursor, cursor);
    if (previous == cursor || !qApp) return previous;
    if (previous != Cursor::Arrow) QApplication::restoreOverrideCursor();
    if (cursor != Cursor::Arrow) QApplication::setOverrideCursor(shape_of(cursor));
    return previous;
}

Point cursor_pos() {
    return from_qt(QCursor::pos());
}

void set_cursor_pos(Point point) {
    QCursor::setPos(to_qt(point));
}

}  // namespace ui
