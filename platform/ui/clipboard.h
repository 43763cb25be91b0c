// Text on the desktop's clipboard. The program's side of it has CR LF between lines.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ui {

bool clipboard_has_text();
// Nothing when there is no text, or when it can't be had.
std::optional<std::string> clipboard_text();
// Whether the clipboard took the text.
[[nodiscard]] bool set_clipboard_text(std::string_view text);
void empty_clipboard();

// While held, the clipboard acts as though another program had it open: it tells whether it has text,
// but gives none and takes none. Tests hold it to see how the program copes.
void hold_clipboard(bool held);

}  // namespace ui
