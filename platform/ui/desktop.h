// The connection to the desktop, and facts about it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ui/geometry.h"

namespace ui {

// Comes before any window, font or box; a second call does nothing. Without a display it says so in one
// line on standard error and returns false.
[[nodiscard]] bool start(std::string_view program_name);
// Destroys the remaining windows, unheard, and undoes start().
void stop();
bool is_started();

Rect screen_rect();
void message_beep();

// For the About box.
struct SystemFigures {
    std::string system;  // "Linux"
    int major_version = 0;
    int minor_version = 0;
    std::string processor;  // "x86_64"
    std::int64_t free_memory_kb = 0;
    int free_resources_percent = 0;  // of the files that the process may open
};
SystemFigures system_figures();

}  // namespace ui
