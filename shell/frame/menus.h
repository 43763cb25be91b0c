// The menu bar, and what the status line says about each command.
#pragma once

#include <string>

#include "platform/ui/menu.h"
#include "winpp/ui/key_map.h"

namespace shell {

// The items of the File menu before the recent files, with the separator in front of those.
constexpr size_t kFixedFileItems = 18;
constexpr int kNetworkMenuPosition = 5;
constexpr int kWindowMenuPosition = 6;

ui::Menu make_menu_bar();

// Puts the key that runs each command, as the user has bound them now, behind the item's text.
void show_bound_keys(const ui::Menu& menu, const KeyMap& keys);

// Empty for an id that has none.
std::string command_help(int id);

}  // namespace shell
