// Keyword macros: a keyword's definition, turned into the keystrokes that type it after the keyword.
//
// In a definition, \n is Enter, \t Tab, \b Backspace, \d Delete and \\ a backslash. The caret moves by
// \U \D \L \R (arrows), \H \E (Home, End) and \u \P (Page Up, Page Down); a \S or \C before one of these
// holds down Shift or Ctrl.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "windoc/text/syntax_scanner.h"

// Where the macro is typed.
struct MacroTarget {
    std::function<void(int code)> press;  // a character, or one of the editor's action codes
    std::function<std::string_view()> following_line;
};

// The definition of the keyword that ends at `caret`, an offset in a line that starts in the state
// `entry`. Empty if there is none, or if the word is in a comment, a literal or a preprocessor line.
std::string_view keyword_macro_before(std::string_view line, size_t caret, LineState entry,
                                      const SyntaxSettings& syntax);

// Types the definition in answer to `key`: a blank, Enter or Escape. `after_caret` is the rest of the line.
// False if the key should still have its usual effect.
bool expand_keyword_macro(std::string_view definition, int key, std::string after_caret,
                          const MacroTarget& target);
