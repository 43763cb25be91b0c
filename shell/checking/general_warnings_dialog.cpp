// General Warnings, with the lists of the functions that behave like printf and like exit.
#include "platform/ui/desktop.h"
#include "shell/checking/list_editor.h"
#include "shell/checking/option_ids.h"
#include "shell/checking/switches_dialog.h"
#include "shell/checking/warnings_dialogs.h"
#include "winpp/base/text.h"

namespace shell {
namespace {

using namespace option_id;
using namespace ui::layout;
using checker::SpecialFunction;
using checker::Switch;
using enum SwitchBox::Kind;

constexpr int kHelpGeneralWarnings = 320;
constexpr int kLongFields = 812;
constexpr int kMostFixedArguments = 10;
constexpr ListButtons kNameButtons{kFirstNew, kFirstEdit, kFirstDelete};

// Each row ties a box's id and caption to the switch it shows. The two "Suppress" captions say the
// opposite of their switches, hence Inverted. Strict significance names a member of the switch
// table instead of a Switch value.
constexpr SwitchBox kBoxes[] = {
    {799, "&Automatic array/struct initialized", Switch::AutoAggregates},
    {800, "&Multiply included files", Switch::MultipleIncludes},
    {801, "&Unreachable code", Switch::UnreachableCode},
    {868, "Don't warn of unreachable '&break'", Switch::AllowUnreachableBreak, Refining},
    {802, "Structure passed by &value", Switch::StructValues},
    {803, "&Constant condition/comparison", Switch::ConstantConditions},
    {954, "Degenerate unsigned comparison", Switch::DegenerateUnsigned, Refining},
    {804, "Suppress warnings in &headers", Switch::UserHeaders, Inverted},
    {805, "Suppress warnings in &system headers", Switch::SystemHeaders, Inverted},
    {806, "Check print&f-like function calls", Switch::PrintfFormats},
    {867, "Non-ANSI printf si&ze specifiers", Switch::NonAnsiFormats, Refining},
    {808, "Report &loss of significance (long-int)", Switch::LostSignificance},
    {809, "Report strict loss of si&gnificance", &checker::WarningSwitchTable::strict_significance, Refining},
    {810, "Func&tion must be prototyped", Switch::Prototypes},
    {811, "&Return and return of a value", Switch::ReturnMisuse},
    {kLongFields, "Long (>&16) field declared", Switch::LongFields},
    {813, "Non-ANSI &initializer bracing", Switch::InitializerBracing},
};

const ui::DialogTemplate kGeneralDialog{
    "GENWARNINGS",
    "General Warnings",
    {
        row({switch_column(kBoxes), column({label("'&printf' like functions"), list(kPrintfNames, 28, 6),
                                            label("'e&xit' like functions"), list(kExitNames, 28, 6),
                                            row({button(kFirstNew, "&New"), button(kFirstEdit, "&Edit"),
                                                 button(kFirstDelete, "&Delete")})})}),
        buttons({ok("Close"), help("Help")}),
    }};

const ui::DialogTemplate kPrintfDialog{
    "DLGEDPRINTF",
    "Edit Printf Name",
    {
        form({label("&Name:"), edit(kEntryText, 32), label("Fixed &Arguments (1-10):"),
              row({edit(kFixedArguments, 4), stretch()})}),
        buttons({ok(), cancel()}),
    }};

// The list shows a function like printf as "name(n)".
std::string printf_entry(const SpecialFunction& function) {
    return format_text("%s(%d)", function.name.c_str(), function.kind);
}

// Undoes printf_entry: "fprintf(2)" gives the name "fprintf" and the kind 2. The search runs from
// the end, so the last bracket splits the entry. A text without a bracket, such as the empty one
// of a new entry, gets kind 1.
SpecialFunction parse_printf_entry(std::string_view entry) {
    const size_t bracket = entry.rfind('(');
    if (bracket == entry.npos) return {std::string(entry), 1};
    return {std::string(entry.substr(0, bracket)), leading_int(entry.substr(bracket + 1))};
}

// Edits one function in place. The bound fields write into the caller's object, which OnOk then
// checks, so the caller passes a copy that it can drop on cancel.
class PrintfNameDialog : public WLModalDialog {
public:
    PrintfNameDialog(WLWin& parent, SpecialFunction& function)
        : WLModalDialog(kPrintfDialog, &parent), function_(function), old_kind_(function.kind) {
        Bind({make_edit(kEntryText, function.name).Focus(), make_edit(kFixedArguments, function.kind, 3)});
    }

private:
    // A kind that only an option word can give, such as that of scanf, may stay as it is.
    bool OnOk() override {
        // From an old kind of 1, typing 12 beeps and keeps the dialog open, while 10 is taken. The
        // old kind passes whatever its value, so that the name alone can be changed.
        if (function_.kind == old_kind_ || (function_.kind >= 1 && function_.kind <= kMostFixedArguments))
            return true;
        ui::message_beep();
        FocusItem(kFixedArguments);
        return false;
    }

    SpecialFunction& function_;
    int old_kind_;
};

// An emptied name yields an empty entry rather than "(1)". ListEditor then adds nothing for New
// and keeps the old row for Edit. On cancel the entry is untouched, since the dialog worked on a
// parsed copy.
bool prompt_printf_entry(WLWin& parent, std::string& entry) {
    SpecialFunction function = parse_printf_entry(entry);
    if (!PrintfNameDialog(parent, function).Run()) return false;
    function.name = std::string(trim(function.name));
    entry = function.name.empty() ? "" : printf_entry(function);
    return true;
}

// Notes that it is the list which the buttons act on.
class NameList : public WLListBox {
public:
    NameList(WLWin& dialog, int id, int& last_used) : WLListBox(&dialog, id), last_used_(last_used) {}

    bool OnSetFocus(WLWin*) override {
        last_used_ = ui::window_id(Handle());
        return false;
    }

private:
    int& last_used_;
};

// Splits the layer's single vector of special functions into two lists of texts, which the two
// ListEditors change, and joins them again in OnOk. Until then the layer's functions stay as they
// were, so cancelling needs no undo for them.
class GeneralWarningsDialog : public SwitchesDialog {
public:
    GeneralWarningsDialog(WLWin& parent, checker::ConfigLayer& layer, bool int_is_32_bits)
        : SwitchesDialog(kGeneralDialog, parent, kHelpGeneralWarnings, kBoxes, layer.switches),
          functions_(layer.special_functions),
          int_is_32_bits_(int_is_32_bits) {
        for (const SpecialFunction& function : functions_) {
            // Only kNeverReturns marks a function like exit. Any other kind goes to the printf
            // list and is shown with its number.
            if (function.kind == SpecialFunction::kNeverReturns)
                exit_names_.push_back(function.name);
            else
                printf_entries_.push_back(printf_entry(function));
        }
    }

    bool OnCommand(int id, int code) override {
        // Both editors have the same three button ids, so a button's id can't tell which list is
        // meant. A double-click in the exit list first makes that list current and then reaches
        // exit_list_, which opens the entry; a New that follows goes there too.
        if (id == kPrintfNames || id == kExitNames) last_used_ = id;
        ListEditor& editor = last_used_ == kPrintfNames ? printf_list_ : exit_list_;
        return editor.OnCommand(id, code) || SwitchesDialog::OnCommand(id, code);
    }

private:
    void OnReady() override {
        SwitchesDialog::OnReady();
        // Where an int has 32 bits, the long field warning is cleared and greyed out.
        if (int_is_32_bits_) SetChecked(kLongFields, false);
        EnableItem(kLongFields, !int_is_32_bits_);
        // Gaining the focus is enough to aim the buttons. A click on a button takes the focus away
        // from the list, and last_used_ remembers the list across that.
        new NameList(*this, kPrintfNames, last_used_);
        new NameList(*this, kExitNames, last_used_);
        printf_list_.Show();
        exit_list_.Show(ui::kNoRow);
    }

    bool OnOk() override {
        // The vector is rebuilt from both lists, so it must be emptied first or the old functions
        // would be kept beside the new. Functions like printf now come before those like exit,
        // whatever their order was.
        functions_.clear();
        for (const std::string& entry : printf_entries_) {
            functions_.push_back(parse_printf_entry(entry));
        }
        for (const std::string& name : exit_names_) {
            functions_.push_back({name, SpecialFunction::kNeverReturns});
        }
        return SwitchesDialog::OnOk();
    }

    std::vector<SpecialFunction>& functions_;
    bool int_is_32_bits_;
    int last_used_ = kPrintfNames;
    std::vector<std::string> printf_entries_;
    std::vector<std::string> exit_names_;
    ListEditor printf_list_{*this,
                            kPrintfNames,
                            kNameButtons,
                            printf_entries_,
                            [this](std::string& entry) { return prompt_printf_entry(*this, entry); },
                            ListEditor::Order::Sorted};
    ListEditor exit_list_{*this, kExitNames, kNameButtons, exit_names_,
                          text_prompt(*this, "DLGEDEXIT", "Edit Exit Name", "&Name:")};
};

}  // namespace

void edit_general_warnings(WLWin& parent, checker::ConfigLayer& layer, bool int_is_32_bits) {
    GeneralWarningsDialog(parent, layer, int_is_32_bits).Run();
}

}  // namespace shell
