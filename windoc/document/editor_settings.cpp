/*
 * Creates the four shared fonts on the first call and hands out references to them, so that a font
 * assigned through one reaches later callers.
 */
#include "windoc/document/editor_settings.h"

#include <array>

ui::Font& shared_font(SharedFont which) {
    constexpr int kHeight = -12;
    static std::array fonts{
        ui::Font({.face = "Terminal", .height = kHeight, .fixed_pitch = true}),
        ui::Font({.face = "Courier New", .height = kHeight, .fixed_pitch = true}),
        ui::Font({.face = "Arial", .height = kHeight}),
        ui::Font({.face = "MS Sans Serif", .height = kHeight, .weight = ui::FW_BOLD}),
    };
    // The enumerator is the index, so the array must keep the order of SharedFont.
    return fonts[static_cast<std::size_t>(which)];
}
