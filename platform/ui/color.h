// Colours, and those of the desktop's theme.
#pragma once

#include <cstdint>

namespace ui {

using Color = std::uint32_t;  // 0x00BBGGRR

// Red takes the low byte: rgb(255, 128, 0) is 255 | 32768 | 0 = 0x000080FF. Keep each part within
// 0 to 255, since nothing masks it and an excess spills into its neighbours.
constexpr Color rgb(int red, int green, int blue) {
    return static_cast<Color>(red | green << 8 | blue << 16);
}
inline constexpr Color kBlack = rgb(0, 0, 0);
inline constexpr Color kWhite = rgb(255, 255, 255);

enum SystemColor {
    COLOR_WINDOW,
    COLOR_WINDOWTEXT,
    COLOR_HIGHLIGHT,
    COLOR_HIGHLIGHTTEXT,
    COLOR_BTNFACE,
    COLOR_BTNTEXT,
    COLOR_BTNSHADOW,
    COLOR_BTNHIGHLIGHT,
    COLOR_GRAYTEXT,
    COLOR_APPWORKSPACE,
};
Color system_color(SystemColor which);

}  // namespace ui
