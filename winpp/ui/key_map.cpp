#include "winpp/ui/key_map.h"

#include <algorithm>

#include "platform/ui/loop.h"
#include "winpp/ui/app.h"

namespace {

bool is_named_key(int key) {
    return (key >= ui::VK_BACK && key <= ui::VK_CLEAR) ||
           (key >= ui::VK_ESCAPE && key <= ui::VK_HELP && key != ui::VK_SPACE) ||
           (key >= ui::VK_F1 && key <= ui::VK_F10);
}

bool translates_alt_tab() {
    return WLApp::Current() && app().Options().translate_alt_tab;
}

std::optional<int> code_of_key(int key, ui::Modifiers down) {
    if (key == ui::VK_TAB && down.alt && !translates_alt_tab()) return std::nullopt;
    const int ctrl_alt = (down.control ? kKeyCtrl : 0) | (down.alt ? kKeyAlt : 0);
    if (is_named_key(key)) return key_code(key, ctrl_alt | (down.shift ? kKeyShift : 0));
    if (key >= 'A' && key <= 'Z' && ctrl_alt != 0) return key_code(key, ctrl_alt);
    return std::nullopt;
}

// The printable characters of Latin-1, which is what a key types.
std::optional<int> code_of_character(int character, ui::Modifiers down) {
    constexpr int kFirstUpperPrintable = 0xA0;
    if ((character >= ' ' && character <= '~') || (character >= kFirstUpperPrintable && character <= 0xFF) ||
        (character == kKeyEnter && !down.shift)) {
        return character;
    }
    return std::nullopt;
}

}  // namespace

std::optional<int> key_code_of(const ui::Message& message) {
    if (message.id == kKeyCodeMessage) return message.key;
    if (message.id == ui::WM_CHAR) return code_of_character(message.key, message.modifiers);
    if (message.id == ui::WM_KEYDOWN || message.id == ui::WM_SYSKEYDOWN)
        return code_of_key(message.key, message.modifiers);
    return std::nullopt;
}

bool translate_key_message(WLMessage& message) {
    const std::optional<int> code = key_code_of(message);
    if (!code) return false;
    message.id = kKeyCodeMessage;
    message.key = *code;
    return true;
}

void KeyMap::Add(int key, int command) {
    bindings_.insert(bindings_.begin(), {key, command});
}

void KeyMap::Remove(int key) {
    std::erase_if(bindings_, [key](const KeyBinding& binding) { return binding.key == key; });
}

std::optional<int> KeyMap::Find(int key) const {
    const auto found = std::ranges::find(bindings_, key, &KeyBinding::key);
    if (found == bindings_.end()) return std::nullopt;
    return found->command;
}

bool KeyMap::Dispatch(ui::Window target, const ui::Message& message) const {
    const std::optional<int> key = key_code_of(message);
    const std::optional<int> command = key ? Find(*key) : std::nullopt;
    if (command) ui::post_command(target, *command);
    return command.has_value();
}
