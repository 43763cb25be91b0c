// The inner side of the message queue, and the one safe way from Qt's frames into the program.
#pragma once

#include <functional>

#include "platform/ui/loop.h"

class QWidget;

namespace ui::qt {

// Runs when its message is taken from the queue, outside Qt's frames. It may complete the message, or
// return false to drop it.
using Resolver = std::function<bool(Message&)>;

void queue_posted(const Message& message, Resolver resolve = {});
void queue_input(const Message& message, Resolver resolve = {});
void queue_input_first(const Message& message);
bool has_queued_input();
// Makes a waiting get_message return, so that its loop looks again at why it runs.
void wake_loop();

// send_message for use under Qt's frames, which neither a jump nor an exception may cross.
long call_program(const Message& message);

// Takes and dispatches messages, through the program's filter, until `done` or WM_QUIT.
void run_loop_until(const std::function<bool()>& done);

// Hides the widget, and deletes it once nothing on the stack can be using it.
void discard(QWidget* widget);
// While this count is above 0, discarded widgets are kept.
int& widgets_in_use();

// Called in place of blocking when there is nothing to do; returns false to block after all.
void set_wait_hook(std::function<bool()> hook);

}  // namespace ui::qt
