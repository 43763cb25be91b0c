/*
 * Works out where a top-level window can lie so that its frame fits on the screen too. Qt's
 * geometry leaves out the frame, so its margins are taken off the screen's free area, and the
 * inside is then shrunk and moved to fit what remains. Before a window shows, the margins come
 * from another window.
 */
#include "platform/ui/qt/screen_room.h"

#include <algorithm>

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace ui::qt {
namespace {

// All zero until the window manager has put a frame around the window.
QMargins margins_of(const QWidget& top_level) {
    const QRect outside = top_level.frameGeometry();
    const QRect inside = top_level.geometry();
    return {inside.left() - outside.left(), inside.top() - outside.top(), outside.right() - inside.right(),
            outside.bottom() - inside.bottom()};
}

QMargins frame_of_shown_window() {
    for (const QWidget* shown : QApplication::topLevelWidgets())
        if (shown->isVisible() && shown->isWindow() && !margins_of(*shown).isNull())
            return margins_of(*shown);
    return {};
}

// The window manager adds the frame once a window shows, and some tell its size only later. Until then the
// frame of another window is the best guess, and without one a title bar of the style's height.
QMargins frame_margins(const QWidget& top_level) {
    if (!margins_of(top_level).isNull()) return margins_of(top_level);
    if (const QMargins known = frame_of_shown_window(); !known.isNull()) return known;
    constexpr int kBorder = 4;
    const int title = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    return {kBorder, title + kBorder, kBorder, kBorder};
}

QRect fitted(QRect geometry, const QMargins& frame) {
    // The centre decides the screen. If it lies on none, as after a monitor was removed, the
    // primary one is used.
    const QScreen* screen = QApplication::screenAt(geometry.center());
    const QRect room = (screen ? screen : QApplication::primaryScreen())->availableGeometry() - frame;
    // Shrinking comes first, since clamp needs a lower bound that does not exceed the upper one.
    geometry.setSize(geometry.size().boundedTo(room.size()));
    // QRect's right is the last column inside, hence the 1. In a room from 0 to 1919, a window 800
    // wide may start at 1120 at most and then ends at 1919.
    geometry.moveLeft(std::clamp(geometry.left(), room.left(), room.right() - geometry.width() + 1));
    geometry.moveTop(std::clamp(geometry.top(), room.top(), room.bottom() - geometry.height() + 1));
    return geometry;
}

}  // namespace

QSize room_on_screen(const QWidget& top_level) {
    const QScreen* screen = top_level.screen();
    return ((screen ? screen : QApplication::primaryScreen())->availableGeometry() - frame_margins(top_level))
        .size();
}

QRect kept_on_screen(const QRect& geometry) {
    return fitted(geometry, frame_of_shown_window());
}

void keep_on_screen(QWidget& top_level) {
    // These states have places set by the window system, and a new geometry would disturb them.
    if (top_level.isMaximized() || top_level.isMinimized() || top_level.isFullScreen()) return;
    const QRect place = fitted(top_level.geometry(), frame_margins(top_level));
    if (place != top_level.geometry()) top_level.setGeometry(place);
}

}  // namespace ui::qt
