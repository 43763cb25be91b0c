// Paints each window at most once a frame while the program works without waiting for messages.
#pragma once

class QWidget;

namespace ui::qt {

void install_paint_pace();
// Paints what the window waits to show now, even within a frame of its last painting.
void paint_now(QWidget* window);
// Paints every window that waits for its frame to end; for a program about to wait. False when none did.
bool paint_held();

}  // namespace ui::qt
