// How documents and windows tell the idle operation that the menus and the button bar are out of date.
#pragma once

#include "platform/ui/message.h"

// Bring them up to date at the next idle call: a window was opened or got the focus, or a
// clipboard command ran.
inline bool menu_refresh_flag = false;

// Do so at the next periodic check of the bar: its layout changed, or a document's modified state,
// its selection or what can be undone.
inline bool bar_refresh_flag = false;

// A menu is open, which holds every refresh back.
inline bool menu_loop_flag = false;

// For every window that owns a menu.
inline void note_menu_loop(const ui::Message& message) {
    if (message.id == ui::WM_ENTERMENULOOP || message.id == ui::WM_EXITMENULOOP)
        menu_loop_flag = message.id == ui::WM_ENTERMENULOOP;
}

// Another program is the active one.
inline bool app_inactive_flag = false;
