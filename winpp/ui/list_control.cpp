#include "winpp/ui/list_control.h"

void fill_list(ui::Window list, const WLListSource& source, int selection) {
    ui::list_reset(list);
    const size_t count = source.Count();
    for (size_t i = 0; i < count; ++i)
        ui::list_add(list, source.Item(i), static_cast<int64_t>(i));
    if (count > 0) ui::list_select(list, selection);
}

void WLListControl::Fill(const WLListSource& source, int selection) {
    fill_list(Handle(), source, selection);
}

void WLListControl::AddString(std::string_view text) {
    ui::list_add(Handle(), text, Count());
}

void WLListControl::InsertString(std::string_view text, int row) {
    ui::list_insert(Handle(), row, text);
}

void WLListControl::ResetContent() {
    ui::list_reset(Handle());
}

int WLListControl::Count() const {
    return ui::list_count(Handle());
}

int WLListControl::GetSelection() const {
    return ui::list_selection(Handle());
}

void WLListControl::SetSelection(int row) {
    ui::list_select(Handle(), row);
}

void WLListControl::ReadValue() {
    if (int* row = Variable<int>()) *row = GetSelection();
}

void WLListControl::WriteValue() {
    if (const int* row = Variable<int>()) SetSelection(*row);
}

void WLComboBox::ReadValue() {
    WLListControl::ReadValue();
    if (std::string* text = Variable<std::string>()) *text = Text();
}

void WLComboBox::WriteValue() {
    WLListControl::WriteValue();
    if (const std::string* text = Variable<std::string>()) SetText(*text);
    if (Length() > 0) ui::edit_limit_text(Handle(), Length());
}
