// The message queue, timers and the calls from which the program builds its loop.
//
// A processor fault in a handler leaves dispatch_message as the exception os::Fault. Whatever a handler
// throws while the toolkit is calling it (painting, sizing, focus) is held, and thrown again by the
// next get_message or peek_message.
#pragma once

#include <functional>
#include <optional>

#include "platform/ui/message.h"

namespace ui {

// Waits for the next message: posted ones first, then input, then timers. WM_QUIT comes like any other.
Message get_message();
// Takes the next message if there is one; never waits. Windows are repainted meanwhile.
std::optional<Message> peek_message();

// For a key-down that types a character, puts its WM_CHAR ahead of all other input.
void translate_message(const Message& message);
// Hands a message from the queue to its window.
void dispatch_message(const Message& message);

// Calls the window's procedure now and returns its result.
long send_message(const Message& message);
void post_message(const Message& message);
long send_command(Window window, int command, int code = 0);
void post_command(Window window, int command, int code = 0);
// WM_QUIT also ends every modal dialog, as cancelled, on its way out to the program's loop.
void post_quit_message(int exit_code);

// True while the toolkit is calling the program, when it is no time to pump messages.
bool in_send_message();

// Starts or restarts a timer. With a null window its WM_TIMER goes to no procedure, only to the loop.
void set_timer(Window window, int id, int milliseconds);
void kill_timer(Window window, int id);

// The filter sees each message first while the layer runs a loop of its own (modal dialogs, message
// boxes, common dialogs), and returns true to swallow it. Open menus don't hold the program's loop.
void set_message_filter(std::function<bool(const Message&)> filter);

}  // namespace ui
