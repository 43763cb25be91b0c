// The stack of modal dialogs: the program's own and Qt's stock ones.
//
// They are not modal to Qt, which would throw away the keys typed before the desktop has activated one, and
// block the help viewer. The input filter shuts the windows beneath instead.
#pragma once

#include <functional>

class QDialog;
class QWidget;

namespace ui::qt {

QWidget* top_modal();
bool is_blocked_by_modal(const QWidget* top_level);

// Shows the dialog and runs the layer's loop until `done`. The dialog is hidden however that ends.
void run_modal_until(QDialog& dialog, const std::function<bool()>& done);
// Hides the dialog and gives the keyboard back to the window beneath.
void leave_modal(QDialog& dialog);

// Runs one of Qt's dialogs over the window in front; true when it was accepted.
bool run_stock_dialog(QDialog& dialog);

}  // namespace ui::qt
