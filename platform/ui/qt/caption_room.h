// Keeps a small top-level window wide enough for its caption.
//
// A window manager shortens a caption that the title bar has no room for, so a box that says only
// "End of file" would be captioned "C… e" rather than "Compare". The room is the caption's width in a
// bold title font, with the window's icon and its three title buttons beside it.
#pragma once

#include <string_view>

class QLayout;
class QWidget;

namespace ui::qt {

int room_for_caption(std::string_view caption);  // UTF-8

// From now on, whatever caption the window is given, but never wider than the screen has room for.
// The layout is the window's own.
void keep_room_for_caption(QWidget& top_level, QLayout& layout);

}  // namespace ui::qt
