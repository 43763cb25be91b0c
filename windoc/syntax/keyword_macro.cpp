#include "windoc/syntax/keyword_macro.h"

#include <algorithm>

#include "windoc/edit/edit_actions.h"
#include "windoc/text/word_runs.h"
#include "winpp/base/text.h"

namespace {

struct Escape {
    char letter;
    int code;
    int with_ctrl;
};

constexpr Escape kEscapes[] = {
    {'n', action::kEnter, action::kEnter},
    {'t', '\t', '\t'},
    {'\\', '\\', '\\'},
    {'b', action::kBackspaceKey, action::kBackspaceKey},
    {'d', action::kDeleteKey, action::kDeleteKey},
    {'U', action::kLineUp, action::kLineUp},
    {'D', action::kLineDown, action::kLineDown},
    {'u', action::kPageUp, action::kPageUp},
    {'P', action::kPageDown, action::kPageDown},
    {'H', action::kLineStart, action::kBuffTop},
    {'E', action::kLineEnd, action::kBuffBottom},
    {'L', action::kLeft, action::kWordLeft},
    {'R', action::kRight, action::kWordRight},
};

bool is_name_char(char c) {
    return is_letter(c) || is_digit(c) || c == '_';
}

char take(std::string_view& text) {
    const char c = text.front();
    text.remove_prefix(1);
    return c;
}

// Takes one keystroke off the definition; 0 for an escape that means nothing.
int take_keystroke(std::string_view& rest) {
    bool shift = false;
    bool ctrl = false;
    while (rest.starts_with("\\S") || rest.starts_with("\\C")) {
        (rest[1] == 'S' ? shift : ctrl) = true;
        rest.remove_prefix(2);
    }
    if (rest.empty()) return 0;
    if (const char c = take(rest); c != '\\') return static_cast<unsigned char>(c);
    if (rest.empty()) return 0;

    const Escape* escape = std::ranges::find(kEscapes, take(rest), &Escape::letter);
    if (escape == std::end(kEscapes)) return 0;
    const int code = ctrl ? escape->with_ctrl : escape->code;
    return shift && action::is_plain_move(code) ? action::selecting(code) : code;
}

// The block that the definition is about to open is there already.
bool is_already_typed(std::string_view rest, const MacroTarget& target) {
    return !rest.empty() && rest.front() != '}' && target.following_line().ends_with(rest.front());
}

void play(std::string_view rest, const MacroTarget& target) {
    while (!rest.empty()) {
        const int code = take_keystroke(rest);
        if (code == action::kEnter && is_already_typed(rest, target)) return;
        if (code != 0) target.press(code);
    }
}

}  // namespace

std::string_view keyword_macro_before(std::string_view line, size_t caret, LineState entry,
                                      const SyntaxSettings& syntax) {
    const size_t start = run_start(line, caret, is_name_char);
    const Keyword* keyword = syntax.FindKeyword(line.substr(start, caret - start));
    if (!keyword || keyword->macro != kMacroKeyword) return {};
    if (line_state_at(line, start, entry, syntax.Classes()) != LineState::Normal) return {};
    return keyword->definition;
}

bool expand_keyword_macro(std::string_view definition, int key, std::string after_caret,
                          const MacroTarget& target) {
    std::string_view ahead = after_caret;
    if (key == action::kEnter && !(ahead.empty() && definition.starts_with("\\n"))) return false;

    // What the line holds of the definition already is stepped over rather than typed again.
    const bool leading_blank = definition.starts_with(' ');
    const bool blank_is_there = leading_blank && ahead.starts_with(' ');
    const bool blank_is_missing = leading_blank && definition.size() > 1 && ahead.starts_with(definition[1]);
    if (key == ' ' ? !blank_is_there : blank_is_missing) {
        target.press(' ');
        if (leading_blank) take(definition);
    }
    while (!ahead.empty() && definition.starts_with(ahead.front())) {
        target.press(action::kRight);
        take(ahead);
        take(definition);
    }
    if (!ahead.empty()) return key == ' ';

    const bool types_nothing = key == action::kEnter && is_already_typed(definition.substr(2), target);
    play(definition, target);
    return !types_nothing;
}
