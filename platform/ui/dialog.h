// Making and running dialogs.
//
// A dialog gets WM_COMMAND from its items. Enter presses the default button (IDOK if there is none), F1
// presses IDHELP, and Escape and the close box give IDCANCEL; none of them closes the dialog by itself.
#pragma once

#include "platform/ui/dialog_template.h"

namespace ui {

// The dialog is still hidden: give it a procedure, fill its items (child_window), choose the focus, then
// call run_modal, or show_window for a modeless one. It opens centred on its owner.
Window create_dialog(const DialogTemplate& dialog, Window owner);

// Runs the dialog until end_dialog or WM_QUIT (result 0), then destroys it.
int run_modal(Window dialog);
// Hides the dialog at once; its items can be read until run_modal returns.
void end_dialog(Window dialog, int result);
// True while any modal dialog or box is up. Its keys are then its own, and no key map's.
bool is_modal_open();

// Translates and dispatches a key message meant for the dialog or one of its items; false for any other.
bool is_dialog_message(Window dialog, const Message& message);

}  // namespace ui
