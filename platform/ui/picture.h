// Icons and button faces.
#pragma once

#include <string_view>

namespace ui {

// SVG or XPM text, which must last as long as the program: a string literal.
struct Picture {
    std::string_view source;
    explicit operator bool() const { return !source.empty(); }
};

enum class PictureLook { Normal, Pressed, Disabled };

}  // namespace ui
