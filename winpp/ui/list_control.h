// List boxes and combo boxes, which fill themselves from a list source.
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/controls.h"
#include "winpp/base/list_source.h"
#include "winpp/ui/control.h"

// Bound to an int, its value is the selected row: ui::kNoRow for none.
class WLListControl : public WLControl {
public:
    using WLControl::WLControl;

    // Shows the source's texts as they are now, each with its index as the row's data.
    void Fill(const WLListSource& source, int selection = 0);

    void AddString(std::string_view text);
    void InsertString(std::string_view text, int row);
    void ResetContent();
    int Count() const;
    int GetSelection() const;
    using WLWin::SetSelection;
    void SetSelection(int row);

    void ReadValue() override;
    void WriteValue() override;
};

class WLListBox : public WLListControl {
public:
    WLListBox(WLWin* parent, int id, ui::Style style = 0)
        : WLListControl(ui::WindowKind::ListBox, "ListBox", parent, id, style) {}
};

// Bound to a string, its value is the text of its edit.
class WLComboBox : public WLListControl {
public:
    WLComboBox(WLWin* parent, int id, ui::Style style = 0)
        : WLListControl(ui::WindowKind::ComboBox, "Combobox", parent, id, style) {}

    void ReadValue() override;
    void WriteValue() override;
};

// Fill, for a list that has no object.
void fill_list(ui::Window list, const WLListSource& source, int selection);
