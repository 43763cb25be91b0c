/*
 * Wraps the platform's standard controls as objects that carry a value between the screen and a
 * bound variable. A constructor attaches the object to the parent's item with its id when it can,
 * and Create makes a window only if there is still nothing to attach to. ReadValue and WriteValue
 * act only when the pointer stored by SetVariable has the type that the control handles. Key
 * presses go through OnKey, which refuses characters first and looks at bound keys second.
 */
#include "winpp/ui/control.h"

#include "platform/ui/controls.h"
#include "platform/ui/desktop.h"
#include "winpp/base/error_handler.h"
#include "winpp/ui/app.h"
#include "winpp/ui/font.h"

WLControl::WLControl(ui::WindowKind kind, std::string class_name, WLWin* parent, int id, ui::Style style)
    : WLWin(parent, std::move(class_name), id) {
    CreateParams().kind = kind;
    CreateParams().style |= style;
    AttachToItem();
}

bool WLControl::AttachToItem() {
    if (Handle()) return true;
    const ui::Window item = ui::child_window(ParentHandle(), CreateParams().id);
    // An item that already has an object keeps it, so a second object for the same id is not
    // attached.
    if (!item || GetWin(item)) return false;
    Attach(item);
    return true;
}

bool WLControl::Create() {
    return AttachToItem() || WLWin::Create();
}

void WLControl::SetVariable(WLVariable variable, int length) {
    variable_ = variable;
    length_ = length;
}

// Control characters such as Backspace (8) and Delete (127) are not printable here, so they pass
// whatever the allowed set is. The 0xFF test guards the cast, which keeps only the low byte: 0x131
// would otherwise count as '1' (0x31).
bool WLControl::FilterChars(const WLMessage& message) const {
    const bool printable = message.id == ui::WM_CHAR && message.key >= ' ' && message.key != '\x7F';
    // The allowed characters are all Latin-1.
    const bool allowed =
        message.key <= 0xFF && allowed_.find(static_cast<char>(message.key)) != allowed_.npos;
    if (!printable || allowed_.empty() || allowed) return false;
    ui::message_beep();
    return true;
}

// A bound key both sends its command to the parent and does what it does in the control.
bool WLControl::OnKey(WLMessage& message) {
    if (FilterChars(message)) return true;
    // A refused character has returned by now, so it can't also trigger a bound command.
    if (const WLApp* application = WLApp::Current())
        application->DispatchBoundKey(ui::parent_window(Handle()), message);
    return false;
}

void WLControl::SetFont(const WLFont& font) {
    ui::set_control_font(Handle(), font.Font());
}

WLButton::WLButton(WLWin* parent, int id, ui::WindowKind kind) : WLControl(kind, "Button", parent, id) {}

WLButton* WLButton::ForItem(WLWin& dialog, int id) {
    const ui::Window item = dialog.Item(id);
    WLButton* button = dynamic_cast<WLButton*>(GetWin(item));
    // Only an item without an object gets a new one. If its object is of another class, the cast
    // has given null and the result stays null.
    if (item && !GetWin(item)) button = new WLButton(&dialog, id);
    wl_assert(button != nullptr, "butn");
    return button;
}

bool WLButton::IsChecked() const {
    return ui::is_checked(Handle());
}

void WLButton::SetChecked(bool checked) {
    ui::set_checked(Handle(), checked);
}

void WLButton::ReadValue() {
    if (bool* checked = Variable<bool>()) *checked = IsChecked();
}

void WLButton::WriteValue() {
    if (const bool* checked = Variable<bool>()) SetChecked(*checked);
}

WLRadioGroup::WLRadioGroup(WLWin* parent, int id)
    : WLControl(ui::WindowKind::GroupBox, "Button", parent, id) {}

WLButton* WLRadioGroup::Button(int index) const {
    // A group with id 100 finds its button of index 2 at id 103.
    return WLButton::ForItem(*Parent(), ui::window_id(Handle()) + 1 + index);
}

int WLRadioGroup::GetSelection() const {
    for (int i = 0; i < Length(); ++i) {
        if (const WLButton* button = Button(i); button && button->IsChecked()) return i;
    }
    return -1;
}

void WLRadioGroup::SetSelection(int index) {
    for (int i = 0; i < Length(); ++i) {
        // Each button is written, not just the chosen one, so that the previous choice is cleared.
        // An index of -1 matches none and clears the whole group.
        if (WLButton* button = Button(i)) button->SetChecked(i == index);
    }
}

void WLRadioGroup::ReadValue() {
    if (int* index = Variable<int>()) *index = GetSelection();
}

void WLRadioGroup::WriteValue() {
    if (const int* index = Variable<int>()) SetSelection(*index);
}

// In a window made with this style, an ampersand shows as itself instead of underlining the next
// letter.
WLStatic::WLStatic(WLWin* parent, int id, ui::Style style)
    : WLControl(ui::WindowKind::Static, "Static", parent, id, style | ui::SS_NOPREFIX) {}

void WLStatic::WriteValue() {
    if (const std::string* text = Variable<std::string>()) SetText(*text);
}
