// Key codes, and the map from key codes to commands.
#pragma once

#include <optional>
#include <vector>

#include "winpp/ui/win.h"

// A typed character is its own code. A key is kKeyVirtual, its virtual key and its modifiers together.
constexpr int kKeyVirtual = 0x100;
constexpr int kKeyShift = 0x200;
constexpr int kKeyCtrl = 0x400;
constexpr int kKeyAlt = 0x800;
constexpr int kKeyEnter = '\r';

// key_code(ui::VK_F3, kKeyCtrl), key_code('S', kKeyCtrl)
constexpr int key_code(int virtual_key, int modifiers = 0) {
    return kKeyVirtual | virtual_key | modifiers;
}

// A keyboard message after translation: `key` is the key code. Dispatch hands it to OnKey.
constexpr auto kKeyCodeMessage = static_cast<ui::MessageId>(1124);

// None for a message that is no bindable key.
std::optional<int> key_code_of(const ui::Message& message);
// Rewrites a bindable key as a kKeyCodeMessage; false, with the message unchanged, for anything else.
bool translate_key_message(WLMessage& message);

struct KeyBinding {
    int key = 0;
    int command = 0;
    bool operator==(const KeyBinding&) const = default;
};

class KeyMap {
public:
    // The new binding goes to the head, and hides an earlier one of the same key.
    void Add(int key, int command);
    void Remove(int key);
    void FreeAll() { bindings_.clear(); }

    // Head first.
    const std::vector<KeyBinding>& Bindings() const { return bindings_; }
    std::optional<int> Find(int key) const;

    // Posts the command that the message's key is bound to; false when there is none.
    bool Dispatch(ui::Window target, const ui::Message& message) const;

private:
    std::vector<KeyBinding> bindings_;
};
