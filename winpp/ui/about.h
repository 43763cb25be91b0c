// The boxes that tell about the program.
#pragma once

#include <string_view>

class WLWin;

void show_about_dialog(WLWin* parent, std::string_view product, std::string_view version,
                       std::string_view notice);
void show_heap_status();
