// What the test driver asks of the desktop.
#pragma once

namespace ui::qt {

// How often message_beep was called since start().
int beeps_sounded();

}  // namespace ui::qt
