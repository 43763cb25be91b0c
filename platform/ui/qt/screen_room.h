// Keeps top-level windows, title bar and border included, within the room that the screen has for them.
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace ui::qt {

// The place for a window of this geometry (its inside, as Qt's geometry is) on the screen, before it shows.
QRect kept_on_screen(const QRect& geometry);

// The most that a top-level window's inside may measure for the whole of it to lie on its screen.
QSize room_on_screen(const QWidget& top_level);

// Moves and shrinks a top-level window that has just shown so that the whole of it, title bar and border
// included, can be seen and reached.
void keep_on_screen(QWidget& top_level);

}  // namespace ui::qt
