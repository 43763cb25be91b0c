// Control maps: which variable each item of a dialog edits, which list it offers, what may be typed.
//
//     Bind({make_combo_box(kPattern, pattern_, 127).List(history).Focus(),
//           make_edit(kMargin, margin_, 5).Decimal(),
//           make_button(kMatchCase, match_case_)});
//
// Variables and lists are referred to, not copied. Push buttons and labels need no entry.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "winpp/base/list_source.h"
#include "winpp/ui/control.h"

struct WLControlMapEntry {
    using Factory = WLControl* (*)(WLWin& dialog, int id);

    Factory factory = nullptr;
    int id = 0;
    WLVariable variable;
    int length = 0;
    std::string_view allowed;
    const WLListSource* source = nullptr;
    std::span<const char* const> table;
    bool focus = false;

    WLControlMapEntry Digits() const;
    WLControlMapEntry Decimal() const;
    // No other characters can be typed. The text must last.
    WLControlMapEntry Only(std::string_view characters) const {
        WLControlMapEntry entry = *this;
        entry.allowed = characters;
        return entry;
    }
    // Until the variable says otherwise, a list opens on its first row, and a constant table on its second.
    WLControlMapEntry List(const WLListSource& list) const;
    WLControlMapEntry List(const WLListSource&&) const = delete;
    WLControlMapEntry List(std::span<const char* const> texts) const;
    // The dialog opens with the focus here. Without such an entry the last one has it.
    WLControlMapEntry Focus() const;
};

using WLControlMap = std::vector<WLControlMapEntry>;

// `max_length` counts characters, without any terminator; 0 sets no limit.
WLControlMapEntry make_edit(int id);
WLControlMapEntry make_edit(int id, std::string& text, int max_length = 0);
WLControlMapEntry make_edit(int id, int& number, int max_digits);  // takes digits only
WLControlMapEntry make_multi_edit(int id);
WLControlMapEntry make_multi_edit(int id, std::string& text, int max_length = 0);
WLControlMapEntry make_combo_box(int id);
WLControlMapEntry make_combo_box(int id, std::string& text, int max_length = 0);
WLControlMapEntry make_combo_box(int id, int& row);
WLControlMapEntry make_list_box(int id);
WLControlMapEntry make_list_box(int id, int& row);
WLControlMapEntry make_button(int id);
WLControlMapEntry make_button(int id, bool& checked);
WLControlMapEntry make_radio_group(int id, int& index, int button_count);
WLControlMapEntry make_static(int id, std::string& text);
