// The base of the objects over the standard controls, and the simple ones: buttons, radio groups, labels.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "winpp/ui/win.h"

// The variable whose value a control shows and edits.
using WLVariable = std::variant<std::monostate, std::string*, bool*, int*>;

inline constexpr std::string_view kDigits = "0123456789";
inline constexpr std::string_view kDecimalDigits = ".0123456789";

// A control attaches itself to the parent's item with its id, if there is one; otherwise Create makes it.
class WLControl : public WLWin {
public:
    WLControl(ui::WindowKind kind, std::string class_name, WLWin* parent, int id, ui::Style style = 0);

    bool AttachToItem();
    bool Create() override;

    // The length is the most characters that can be typed (0: any), or a radio group's number of buttons.
    void SetVariable(WLVariable variable, int length = 0);
    // From the control to its variable, and back. Without a variable they do nothing.
    virtual void ReadValue() = 0;
    virtual void WriteValue() = 0;

    // Other printable characters are refused with a beep. Empty allows all. The text must last.
    void SetAllowedCharacters(std::string_view allowed) { allowed_ = allowed; }

    bool OnKey(WLMessage& message) override;
    void SetFont(const WLFont& font) override;

protected:
    template <class T>
    T* Variable() const {
        T* const* variable = std::get_if<T*>(&variable_);
        return variable ? *variable : nullptr;
    }
    int Length() const { return length_; }

private:
    // True when it refused the character.
    bool FilterChars(const WLMessage& message) const;

    WLVariable variable_;
    int length_ = 0;
    std::string_view allowed_;
};

// A check box (bound to a bool), radio button or push button.
class WLButton : public WLControl {
public:
    WLButton(WLWin* parent, int id, ui::WindowKind kind = ui::WindowKind::CheckBox);

    // The item's object, made now if it has none. Null when there is no such button.
    static WLButton* ForItem(WLWin& dialog, int id);

    bool IsChecked() const;
    void SetChecked(bool checked);
    void ReadValue() override;
    void WriteValue() override;
};

// A group box whose radio buttons have the ids that follow its own. Its value is an index, -1 for none.
class WLRadioGroup : public WLControl {
public:
    WLRadioGroup(WLWin* parent, int id);

    int GetSelection() const;
    using WLWin::SetSelection;
    void SetSelection(int index);
    void ReadValue() override;
    void WriteValue() override;

private:
    WLButton* Button(int index) const;
};

// Shows its string, and never changes it.
class WLStatic : public WLControl {
public:
    WLStatic(WLWin* parent, int id, ui::Style style = 0);

    void ReadValue() override {}
    void WriteValue() override;
};
