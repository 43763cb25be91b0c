#include "windoc/commands/key_assignment.h"

#include "windoc/commands/command_table.h"
#include "winpp/base/message.h"
#include "winpp/base/string_array.h"
#include "winpp/ui/dialog.h"

namespace {

using namespace key_dialog_id;
using namespace ui::layout;

constexpr int kHelpKeyAssignments = 311;

const ui::DialogTemplate kKeyAssignDialog{
    "DLGKEYCODES",
    "Keyboard Assignments",
    {
        row({column({label("&Function"), list(kFunctions, 26, 16)}),
             column({label("&Key"), list(kKeys, 24, 16)}),
             column({label("&Current keys:"), list(kCurrentKeys, 24, 6), label("Currently mapped to:"),
                     value(kMappedTo, 24),
                     button_column({button(kAssign, "&Assign"), button(kUnassign, "&Unassign"),
                                    button(kDefault, "&Default")})})}),
        buttons({ok("Close"), help()}),
    }};

class KeyAssignDialog : public WLModalDialog {
public:
    KeyAssignDialog(WLWin& parent, KeyMap& keys)
        : WLModalDialog(kKeyAssignDialog, &parent, kHelpKeyAssignments), keys_(keys) {}

    bool OnCommand(int id, int code) override {
        switch (id) {
        case kFunctions: ShowBindings(); break;
        case kKeys: code == ui::LBN_DBLCLK ? Assign() : ShowMappedTo(); break;
        case kCurrentKeys: SelectCurrentKey(); break;
        case kAssign: Assign(); break;
        case kUnassign: Unassign(); break;
        case kDefault: RestoreDefaults(); break;
        default: return WLModalDialog::OnCommand(id, code);
        }
        return true;
    }

private:
    void OnReady() override {
        StringArray names;
        for (const NamedCommand& command : command_table())
            names.Add(command.name);
        FillList(kFunctions, names);
        FillList(kKeys, StaticStringList(key_name_table()));
        ShowBindings();
        FocusItem(kFunctions);
    }

    int Command() const { return command_id(SelectedText(kFunctions)); }
    int KeyIn(int list) const { return named_key_code(SelectedText(list)); }

    // Empty for a key that is free.
    std::string MappedTo(int key) const {
        const char* name = command_name(keys_.Find(key).value_or(0));
        return name ? name : "";
    }

    void ShowBindings() {
        StringArray names;
        for (const KeyBinding& binding : keys_.Bindings()) {
            if (binding.command == Command() && key_name(binding.key)) names.Add(key_name(binding.key));
        }
        FillList(kCurrentKeys, names);
        ShowMappedTo();
    }

    void ShowMappedTo() { SetItemText(kMappedTo, MappedTo(KeyIn(kKeys))); }

    void SelectCurrentKey() {
        if (KeyIn(kCurrentKeys) == 0) return;
        SelectRow(kKeys, ui::list_find(Item(kKeys), SelectedText(kCurrentKeys)));
        ShowMappedTo();
    }

    void Assign() {
        const int key = KeyIn(kKeys);
        if (key == 0 || Command() == 0 || keys_.Find(key) == Command() || !MayTake(key)) return;
        keys_.Remove(key);
        keys_.Add(key, Command());
        ShowBindings();
    }

    bool MayTake(int key) const {
        const std::string holder = MappedTo(key);
        return holder.empty() || show_message("Key Assignment", {Buttons::YesNo, Icon::None, kNoByDefault},
                                              "Key %s is already assigned to function '%s'. Reassign?",
                                              key_name(key), holder.c_str()) == Answer::Yes;
    }

    void Unassign() {
        keys_.Remove(KeyIn(kCurrentKeys));
        ShowBindings();
    }

    void RestoreDefaults() {
        keys_ = build_default_key_map();
        ShowBindings();
    }

    KeyMap& keys_;
};

}  // namespace

KeyMap build_default_key_map() {
    KeyMap keys;
    for (const DefaultKeyBinding& binding : default_key_bindings())
        keys.Add(named_key_code(binding.key), binding.command);
    return keys;
}

void edit_key_assignments(WLWin& parent, KeyMap& keys) {
    KeyAssignDialog(parent, keys).Execute();
}
