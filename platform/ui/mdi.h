// The document windows inside an MDI client. They are made by create_window, ended by destroy_window,
// and restored or maximized by show_window.
#pragma once

#include "platform/ui/message.h"

namespace ui {

Window mdi_active(Window client);
std::vector<Window> mdi_stacking_order(Window client);  // the topmost first
// The child gets the focus, and is maximized if the one before it was.
void mdi_activate(Window child);
void mdi_next(Window client);
void mdi_previous(Window client);

enum TileDirection { MDITILE_VERTICAL /* side by side */, MDITILE_HORIZONTAL /* one above another */ };
void mdi_tile(Window client, TileDirection direction);
void mdi_cascade(Window client);
void mdi_arrange_icons(Window client);

// Acts on Ctrl+F4 (close) and Ctrl+F6 (next; with Shift, previous); true when the message was one.
bool translate_mdi_sys_accel(Window client, const Message& message);

}  // namespace ui
