// Showing that the program is busy, and waiting without freezing it.
#pragma once

#include "platform/ui/window.h"

// While one exists the cursor is the hourglass and the main window holds the mouse, so clicks do nothing.
class WLHourglass {
public:
    WLHourglass();
    WLHourglass(const WLHourglass&) = delete;
    ~WLHourglass();

private:
    bool shown_;
    ui::Cursor previous_cursor_ = ui::Cursor::Arrow;
    ui::Window previous_capture_;
};

// Windows are painted and timers run meanwhile, but the user can start nothing. Without an application
// object it just sleeps.
void wait_with_hourglass(int milliseconds);
