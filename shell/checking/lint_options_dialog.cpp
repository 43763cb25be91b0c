/*
 * Shows one configuration layer, the global one or a project's, for editing and writes it back to
 * its file. The two entry functions at the end hand a CheckerConfig to the same dialog class,
 * which picks the layer that its controls, list editors and warning dialogs work on. Choosing a
 * compiler replaces the first library and macro entry, and the first header directory if that may
 * go, and sets some language boxes. Save checks the limits, drops repeated directories and
 * libraries and writes the file; a refusal or a failed write leaves the dialog open.
 */
#include "shell/checking/lint_options_dialog.h"

#include <utility>

#include "checker/config/compiler_table.h"
#include "platform/os/drives.h"
#include "platform/os/environment.h"
#include "shell/checking/define_macros_dialog.h"
#include "shell/checking/directory_pick_dialog.h"
#include "shell/checking/list_editor.h"
#include "shell/checking/option_ids.h"
#include "shell/checking/warnings_dialogs.h"
#include "winpp/base/file.h"
#include "winpp/base/message.h"
#include "winpp/base/path.h"
#include "winpp/base/text.h"
#include "winpp/ui/common_dialogs.h"

namespace shell {
namespace {

using namespace option_id;
using namespace ui::layout;
using checker::OptionRecord;

constexpr int kHelpLintOptions = 301;
constexpr ListButtons kHeaderButtons{kFirstNew, kFirstEdit, kFirstDelete};
constexpr ListButtons kLibraryButtons{kSecondNew, kSecondEdit, kSecondDelete};

const ui::DialogTemplate kOptionsDialog{
    "DFLTCHECKCONFIG",
    "Default Lint Options",
    {
        row({label("&Compiler:"), drop_list(kCompiler, 26), check(kLocalOverride, "Local &override"),
             stretch()}),
        row({editable_list("&Header directories:", kFirstList, kHeaderButtons, 28, 5),
             editable_list("Checking &Libraries:", kSecondList, kLibraryButtons, 28, 5)}),
        row({check(kRelativeLibraries, "&Use Relative Library Paths"),
             check(kIsLibrary, "&Project is a Library"), stretch()}),
        row({group("Limits", {form({label("Character constant &length 1..4:"), edit(kCharConstantLength, 5),
                                    label("&Identifier length 0,6..255:"), edit(kIdentifierLength, 5),
                                    label("Maximum &error count 0,10..255:"), edit(kErrorLimit, 5),
                                    label("Max &warning count 0,10..255:"), edit(kWarningLimit, 5)})}),
             group("Language", {check(kNestedComments, "Support &Nested C comments"),
                                check(kSizeofInIf, "Allow &Sizeof or cast in #if/#elif"),
                                check(kInt32, "Support &32 bit integers and fields"),
                                check(kPseudoRegisters, "Support &Borland register names"),
                                check(kExternRegister, "Support 'extern &register' storage class")})}),
        row({button(kDefines, "&Defines..."), button(kStyleWarnings, "&Style warnings..."),
             button(kTypeWarnings, "&Type warnings..."), button(kGeneralWarnings, "&General warnings...")}),
        buttons({default_button(kSave, "Save"), cancel(), help("Help")}),
    }};

// The permitted range of one number, with the field to return to and the message to show when it
// is broken. For the identifier length Admits takes 0, 6 and 255 but neither 5 nor 256.
struct Limit {
    int id;
    int OptionRecord::*value;
    int lowest;
    int highest;
    bool zero_allowed;
    const char* caption;
    const char* complaint;

    bool Admits(int number) const {
        return (number >= lowest && number <= highest) || (number == 0 && zero_allowed);
    }
};

// CheckLimits goes down these rows and stops at the first bad one. A changed range has to be
// changed in the complaint and in the field's label as well.
constexpr Limit kLimits[] = {
    {kCharConstantLength, &OptionRecord::char_constant_length, 1, 4, false, "Character Constant",
     "Character constant lengths must be in the range 1 to 4"},
    {kIdentifierLength, &OptionRecord::identifier_length, 6, 255, true, "Identifier",
     "Identifier lengths must be 0 (meaning 1023) or in the range 6 to 255"},
    {kErrorLimit, &OptionRecord::error_limit, 10, 255, true, "Error Count",
     "Error count values must be 0 (meaning no limit) or in the range 10 to 255"},
    {kWarningLimit, &OptionRecord::warning_limit, 10, 255, true, "Warning Count",
     "Warning count values must be 0 (meaning no limit) or in the range 10 to 255"},
};

// Only the first entry is taken to be the compiler's; those after it stay. An empty list gets no
// empty entry.
void set_first(std::vector<std::string>& list, std::string text) {
    if (!list.empty())
        list.front() = std::move(text);
    else if (!text.empty())
        list.push_back(std::move(text));
}

// ListEditor appends whatever is entered, so repeats can be in the list. Passing each name through
// dir_list_add, as AddLibraries does, leaves them out.
checker::DirList without_duplicates(const checker::DirList& list) {
    checker::DirList unique;
    for (const std::string& name : list) {
        checker::dir_list_add(unique, name);
    }
    return unique;
}

// Works on a copy of the configuration, so nothing counts until Save has written the file.
class LintOptionsDialog : public WLModalDialog {
public:
    enum class Level { Global, Project };

    LintOptionsDialog(WLWin& parent, Level level, std::string path, checker::CheckerConfig config,
                      bool writable)
        : WLModalDialog(kOptionsDialog, &parent, kHelpLintOptions),
          is_project_(level == Level::Project),
          writable_(writable),
          path_(std::move(path)),
          config_(std::move(config)) {
        OptionRecord& options = layer_.options;
        Bind({make_combo_box(kCompiler, options.vendor).Focus(),
              make_button(kLocalOverride, options.local_override),
              make_button(kRelativeLibraries, options.relative_library_paths),
              make_button(kIsLibrary, options.incomplete_project),
              make_edit(kCharConstantLength, options.char_constant_length, 2),
              make_edit(kIdentifierLength, options.identifier_length, 4),
              make_edit(kErrorLimit, options.error_limit, 4),
              make_edit(kWarningLimit, options.warning_limit, 4),
              make_button(kNestedComments, options.nested_comments),
              make_button(kSizeofInIf, options.sizeof_in_if), make_button(kInt32, options.int_is_32_bits),
              make_button(kPseudoRegisters, options.pseudo_registers),
              make_button(kExternRegister, options.extern_register)});
    }

    bool OnCommand(int id, int code) override {
        switch (id) {
        case kCompiler:
            // The selected row is used as an index into the vendor table, so OnInitDialog must
            // fill the box in table order.
            if (code == ui::CBN_SELCHANGE) AdoptCompiler(checker::compiler_vendors()[SelectedRow(kCompiler)]);
            return true;
        // Taken before libraries_ sees it, since new libraries come from a file dialog that allows
        // several at once. Edit and Delete still go to the list editor.
        case kSecondNew: AddLibraries(); return true;
        case kDefines: edit_defines(*this, layer_); return true;
        case kStyleWarnings: edit_style_warnings(*this, layer_); return true;
        case kTypeWarnings: edit_type_warnings(*this, layer_); return true;
        // The box is asked, not the option, because the user may have changed it since the dialog
        // opened.
        case kGeneralWarnings: edit_general_warnings(*this, layer_, IsChecked(kInt32)); return true;
        // Save has an id of its own, so it is passed on as OK, which leads to OnOk.
        case kSave: return WLModalDialog::OnCommand(kIdOk, code);
        default:
            return headers_.OnCommand(id, code) || libraries_.OnCommand(id, code) ||
                   WLModalDialog::OnCommand(id, code);
        }
    }

private:
    void OnInitDialog() override {
        if (is_project_) SetText("Project " + path_);
        HideItems({kLocalOverride, kRelativeLibraries, kIsLibrary}, !is_project_);
        // A project that can't be written may still be looked at, but without Save or a choice of
        // compiler.
        EnableItems({kSave, kCompiler}, writable_);
        for (const checker::CompilerVendor& vendor : checker::compiler_vendors()) {
            ui::list_add(Item(kCompiler), vendor.name);
        }
        headers_.Show();
        libraries_.Show();
    }

    // The directory from which relative paths count.
    std::string Directory() const { return directory_part(path_); }

    void AdoptCompiler(const checker::CompilerVendor& vendor) {
        checker::DirList& headers = layer_.include_dirs;
        // The drive of the first header directory is kept for the proposal: "d:\include" gives
        // 'd', while an empty list or a path without a drive gives 'c'.
        const char drive =
            !headers.empty() && os::has_drive_prefix(headers.front()) ? headers.front()[0] : 'c';
        // The header directory may need the user's consent; the library and the macros are
        // replaced without asking.
        if (const std::string header = vendor.HeaderDirectory(drive); MayReplaceHeaders(header))
            set_first(headers, header);
        set_first(layer_.libraries, vendor.LibraryPath(os::program_directory()));
        set_first(layer_.defines, std::string(vendor.macros));
        headers_.Show();
        libraries_.Show();
        if (is_project_) SetChecked(kLocalOverride, true);
        // The boxes are set rather than the options, so the choice shows at once and can still be
        // altered before Save.
        SetChecked(kSizeofInIf, vendor.sizeof_in_if);
        SetChecked(kInt32, vendor.int_is_32_bits);
        SetChecked(kPseudoRegisters, vendor.pseudo_registers);
        SetChecked(kExternRegister, vendor.extern_register);
    }

    // A row's header directory is only where that compiler is usually installed.
    bool MayReplaceHeaders(const std::string& header) const {
        const checker::DirList& headers = layer_.include_dirs;
        const auto exists = [this](const std::string& path) {
            return directory_exists(make_full_path(path, Directory()));
        };
        // Asks only when something could be lost: the present directory exists, the proposed one
        // doesn't, and they differ. The test for an empty list must come first, as front() needs
        // an entry.
        if (headers.empty() || exists(header) || !exists(headers.front()) ||
            same_path(header, headers.front()))
            return true;
        return show_message("Compiler", {Buttons::YesNo, Icon::Exclamation, kNoByDefault},
                            "The header directory '%s' does not exist. Replace '%s' with it?", header.c_str(),
                            headers.front().c_str()) == Answer::Yes;
    }

    void AddLibraries() {
        std::string first;
        WLFileDialog dialog(first, "Add Libraries to Project");
        dialog.SetFilter({{"Library Files (*.DVB)", "*.DVB"}, {"Any Files (*.*)", "*.*"}});
        dialog.StartIn(Directory());
        dialog.AllowMultiple();
        if (!dialog.Execute()) return;
        // A path in DOVIK.CFG would count from the directory of whatever is being checked.
        const bool relative = is_project_ && IsChecked(kRelativeLibraries);
        for (const std::string& path : dialog.Paths()) {
            checker::dir_list_add(layer_.libraries,
                                  to_lower(relative ? relative_path(path, Directory()) : path));
        }
        libraries_.Show(static_cast<int>(layer_.libraries.size()) - 1);
    }

    bool OnOk() override {
        // Disabling Save isn't the only bar: a read-only project is refused here too. The limits
        // are checked before the lists are changed or the file is written.
        if (!writable_ || !CheckLimits()) return false;
        // A negative row, which no vendor has, becomes 0, the first one.
        layer_.options.vendor = std::max(layer_.options.vendor, 0);
        layer_.include_dirs = without_duplicates(layer_.include_dirs);
        layer_.libraries = without_duplicates(layer_.libraries);
        if (is_project_ ? config_.WriteProjectFile(path_) : config_.WriteConfigFile(path_)) return true;

        // Removing duplicates may have shortened the vectors, and the dialog stays open, so the
        // lists must be filled again to match them.
        headers_.Show();
        libraries_.Show();
        show_message("Save Error", Icon::Stop, "Error writing %s, file not saved.", path_.c_str());
        return false;
    }

    bool CheckLimits() {
        // An error count of 5 is below 10 and not 0, so its row complains, the focus goes to that
        // field and the rows after it aren't looked at.
        for (const Limit& limit : kLimits) {
            if (limit.Admits(layer_.options.*limit.value)) continue;
            show_message(limit.caption, Icon::Exclamation, "%s", limit.complaint);
            FocusItem(limit.id);
            return false;
        }
        return true;
    }

    const bool is_project_;
    const bool writable_;
    const std::string path_;
    checker::CheckerConfig config_;
    // Refers into config_, so it must be declared after config_ and is_project_, and before the
    // editors that take its lists. Writing config_ therefore writes what was edited here.
    checker::ConfigLayer& layer_ = is_project_ ? config_.project : config_.global;
    ListEditor headers_{*this, kFirstList, kHeaderButtons, layer_.include_dirs, [this](std::string& path) {
                            return pick_directory(*this, "Header", Directory(), path);
                        }};
    // The prompt serves Edit only, because OnCommand takes New for itself.
    ListEditor libraries_{*this, kSecondList, kLibraryButtons, layer_.libraries,
                          text_prompt(*this, "DLGEDLIB", "Edit Library", "&Library:")};
};

}  // namespace

void lint_options(WLWin& parent) {
    checker::CheckerConfig config;
    // The path that LoadDefaults returns is the one that Save writes to.
    std::string path = config.LoadDefaults(os::program_directory());
    // Saving what was read in part would lose the rest; the reader has told the user.
    if (!config.read_status) return;
    LintOptionsDialog(parent, LintOptionsDialog::Level::Global, std::move(path), std::move(config), true)
        .Run();
}

// The dialog edits its own copy, so the caller's config stays as it was and may differ from the
// file after a true result.
bool edit_project_options(WLWin& parent, const std::string& project_path,
                          const checker::CheckerConfig& config, bool writable) {
    return LintOptionsDialog(parent, LintOptionsDialog::Level::Project, project_path, config, writable).Run();
}

}  // namespace shell
