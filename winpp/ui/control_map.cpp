/*
 * Builds the entries from which a dialog makes its controls and binds them to variables. The make
 * functions choose a control class through entry, which stores a factory for it beside the
 * variable's address and a length. Modifiers such as Digits and List go through with and return a
 * changed copy, so they can be chained and leave the entry they are called on alone. No control is
 * made here: the factory runs when a dialog binds an entry whose item has no object yet.
 */
#include "winpp/ui/control_map.h"

#include "winpp/ui/edit_control.h"
#include "winpp/ui/list_control.h"

namespace {

template <class Control>
WLControlMapEntry entry(int id, WLVariable variable = {}, int length = 0) {
    // The lambda captures nothing, which is what lets it convert to the plain function pointer in
    // Factory. The id therefore comes back to it as an argument.
    const auto factory = [](WLWin& dialog, int item) -> WLControl* { return new Control(&dialog, item); };
    return {.factory = factory, .id = id, .variable = variable, .length = length};
}

template <class Field, class Value>
WLControlMapEntry with(WLControlMapEntry changed, Field WLControlMapEntry::*field, Value value) {
    changed.*field = value;
    return changed;
}

}  // namespace

WLControlMapEntry WLControlMapEntry::Digits() const {
    return with(*this, &WLControlMapEntry::allowed, kDigits);
}

WLControlMapEntry WLControlMapEntry::Decimal() const {
    return with(*this, &WLControlMapEntry::allowed, kDecimalDigits);
}

WLControlMapEntry WLControlMapEntry::List(const WLListSource& list) const {
    // Only the address is kept, so the list must outlive each opening of a dialog that uses the
    // entry.
    return with(*this, &WLControlMapEntry::source, &list);
}

WLControlMapEntry WLControlMapEntry::List(std::span<const char* const> texts) const {
    return with(*this, &WLControlMapEntry::table, texts);
}

WLControlMapEntry WLControlMapEntry::Focus() const {
    return with(*this, &WLControlMapEntry::focus, true);
}

WLControlMapEntry make_edit(int id) {
    return entry<WLEdit>(id);
}

WLControlMapEntry make_edit(int id, std::string& text, int max_length) {
    return entry<WLEdit>(id, &text, max_length);
}

WLControlMapEntry make_edit(int id, int& number, int max_digits) {
    return entry<WLEdit>(id, &number, max_digits).Digits();
}

WLControlMapEntry make_multi_edit(int id) {
    return entry<WLMultiEdit>(id);
}

WLControlMapEntry make_multi_edit(int id, std::string& text, int max_length) {
    return entry<WLMultiEdit>(id, &text, max_length);
}

WLControlMapEntry make_combo_box(int id) {
    return entry<WLComboBox>(id);
}

WLControlMapEntry make_combo_box(int id, std::string& text, int max_length) {
    return entry<WLComboBox>(id, &text, max_length);
}

WLControlMapEntry make_combo_box(int id, int& row) {
    return entry<WLComboBox>(id, &row);
}

WLControlMapEntry make_list_box(int id) {
    return entry<WLListBox>(id);
}

WLControlMapEntry make_list_box(int id, int& row) {
    return entry<WLListBox>(id, &row);
}

WLControlMapEntry make_button(int id) {
    return entry<WLButton>(id);
}

WLControlMapEntry make_button(int id, bool& checked) {
    return entry<WLButton>(id, &checked);
}

WLControlMapEntry make_radio_group(int id, int& index, int button_count) {
    // The count travels as the length: with 3, the group reads and writes the items id + 1 to id +
    // 3.
    return entry<WLRadioGroup>(id, &index, button_count);
}

WLControlMapEntry make_static(int id, std::string& text) {
    return entry<WLStatic>(id, &text);
}
