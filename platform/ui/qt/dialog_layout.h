// Builds a dialog's items from its template, and leaves their placing to Qt's layouts.
#pragma once

#include "platform/ui/dialog_template.h"

class QWidget;

namespace ui::qt {

void lay_out_dialog(Window dialog, QWidget& widget, const std::vector<DialogItem>& items);

}  // namespace ui::qt
