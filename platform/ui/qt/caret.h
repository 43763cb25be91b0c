// The caret is drawn over a pane at the end of each paint.
#pragma once

#include "platform/ui/handle.h"

class QPainter;

namespace ui::qt {

void draw_caret(Window window, QPainter& painter);

}  // namespace ui::qt
