// Keeps top-level windows, title bar and border included, within the room that the screen has for them.
#pragma once

#include <QRect>

class QWidget;

namespace ui::qt {

// The place for a window of this geometry (its inside, as Qt's geometry is) on the screen, before it shows.
QRect kept_on_screen(const QRect& geometry);

// Moves and shrinks a top-level window that has just shown so that the whole of it, title bar and border
// included, can be seen and reached.
void keep_on_screen(QWidget& top_level);

}  // namespace ui::qt
