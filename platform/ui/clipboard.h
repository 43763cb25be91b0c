// Text on the desktop's clipboard. The program's side of it has CR LF between lines.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ui {

bool clipboard_has_text();
std::optional<std::string> clipboard_text();
void set_clipboard_text(std::string_view text);
void empty_clipboard();

}  // namespace ui
