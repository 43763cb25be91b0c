// Text on the desktop's clipboard. The program's side of it has CR LF between lines.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ui {

// How the bytes of a text stand for the characters that other programs exchange.
enum class TextEncoding { Latin1, Utf8 };

bool clipboard_has_text();
// Nothing when there is no text, or when it can't be had. Text that Latin-1 can't hold comes as UTF-8.
std::optional<std::string> clipboard_text(TextEncoding encoding = TextEncoding::Latin1);
// Whether the clipboard took the text. A UTF-8 text that is not all UTF-8 goes to other programs as Latin-1.
[[nodiscard]] bool set_clipboard_text(std::string_view text, TextEncoding encoding = TextEncoding::Latin1);
void empty_clipboard();

// While held, the clipboard acts as though another program had it open: it tells whether it has text,
// but gives none and takes none. Tests hold it to see how the program copes.
void hold_clipboard(bool held);
// The clipboard as another program sees and sets it, in UTF-8, for tests.
std::string clipboard_text_elsewhere();
void set_clipboard_text_elsewhere(std::string_view utf8);

}  // namespace ui
