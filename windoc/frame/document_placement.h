// How a document's window is opened again as it was left.
#pragma once

#include <optional>

#include "platform/ui/geometry.h"
#include "winpp/base/text_position.h"

struct DocumentPlacement {
    std::optional<ui::Rect> rect;  // when neither minimized nor maximized
    bool minimized = false;
    bool maximized = false;
    int top_line = 0;
    TextPosition caret;
    TextRange selection;
};
