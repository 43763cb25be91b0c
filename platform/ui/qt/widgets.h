// Where the widgets of each kind of window are made. Each function fills in the peer's widget.
#pragma once

#include "platform/ui/qt/peer.h"

namespace ui::qt {

// Makes the window, with its widget inside `container`.
Window create_window_in(const WindowSpec& spec, QWidget* container);

void make_frame(Peer& peer);
void make_dialog(Peer& peer, QWidget* container);
void make_mdi_client(Peer& peer, QWidget* container);
void make_mdi_child(Peer& peer);
void make_static(Peer& peer, QWidget* container);
void make_button(Peer& peer, QWidget* container);
void make_group_box(Peer& peer, QWidget* container);
void make_gauge(Peer& peer, QWidget* container);
void make_edit(Peer& peer, QWidget* container);
void make_multi_edit(Peer& peer, QWidget* container);
void make_list_box(Peer& peer, QWidget* container);
void make_combo_box(Peer& peer, QWidget* container);
void make_tool_bar(Peer& peer, QWidget* container);

// Reports the closing, moving and activation of the peer's widget, and files dropped on it.
void watch_window_events(const Peer& peer);

// Takes a destroyed child out of its client, and activates the one beneath.
void remove_mdi_child(Peer& peer);
Rect mdi_normal_rect(const Peer& peer);

// The text of an edit, a multi-line edit or a combo box.
QString edit_text(const Peer& peer);
void set_edit_text(const Peer& peer, const QString& text);

// Posts WM_COMMAND to the control's parent, unless the change is the program's own.
void notify_parent(Window control, Notification code);
// Above 0 while the program is changing a control.
int& changes_by_program();

}  // namespace ui::qt
