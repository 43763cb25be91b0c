// Who has the keyboard. The desktop activates windows when it pleases, so the layer keeps its own account,
// which is right at once: keys typed ahead belong to a dialog that the desktop has yet to show.
#pragma once

#include "platform/ui/handle.h"

class QWidget;

namespace ui::qt {

void start_tracking_focus();

// The topmost modal dialog, else the program's window that was last in front.
QWidget* key_top_level();
// Notes that one of the program's windows is in front; null, that the one that was has gone.
void note_in_front(QWidget* top_level);
// Sends the focus messages for any change.
void sync_focus();
// Gives the focus back to the window that had it before the menu bar took it.
void leave_menu_bar();

// While one exists, Qt's changes of focus go unreported; the outcome is reported at the end.
class FocusFreeze {
public:
    FocusFreeze();
    FocusFreeze(const FocusFreeze&) = delete;
    ~FocusFreeze();
};

// Tells the window that has the focus, if it lies inside this one, that it is losing it.
void drop_focus_inside(Window window);

}  // namespace ui::qt
