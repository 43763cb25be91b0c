/*
 * Runs the dialog that fills in Setup with the install directory, the compiler and the directory
 * of its headers. Choosing a compiler or drive puts that vendor's default into the header field,
 * and moving through the directory list changes the current directory and writes it back to the
 * field. On OK, both paths are checked and stored in canonical form before the dialog may close.
 */
#include "install/install_dialog.h"

#include <optional>

#include "checker/config/compiler_table.h"
#include "platform/os/drives.h"
#include "platform/ui/window.h"
#include "winpp/base/file.h"
#include "winpp/base/path.h"
#include "winpp/base/string_array.h"
#include "winpp/base/text.h"
#include "winpp/ui/dialog.h"
#include "winpp/ui/directory_browser.h"

namespace install {
namespace {

using namespace ui::layout;

// Names without a value count on from the one before: kDirectories is 594 and kInstallDirectory
// 716. Inserting a name shifts those that follow it.
enum { kDrive = 593, kDirectories, kHeaderDirectory = 713, kCompiler = 715, kInstallDirectory };

const ui::DialogTemplate kInstallDialog{
    "DLGINSTALL",
    "Dovik Install",
    {
        form({label("Install &directory:"), edit(kInstallDirectory, 40), label("&Compiler:"),
              drop_list(kCompiler, 30)}),
        group("The compiler's headers",
              {form({label("&Header directory:"), edit(kHeaderDirectory, 36), label("Dri&ve:"),
                     drop_list(kDrive, 8)}),
               list(kDirectories, 40, 6),
               label("Without a DOS compiler, choose Other and Dovik's own headers:"),
               label("the directory \"include\" in the install directory.")}),
        buttons({ok("Install"), cancel("Exit")}),
    }};

// Nothing for an empty text, or for a path of the host's that has no DOS form: either would name some
// other directory.
std::optional<std::string> typed_path(const std::string& text) {
    const std::string path = typed_directory(text);
    if (trim(path).empty() || os::is_host_path(path)) return std::nullopt;
    return canonical_path(path);
}

// From the directory to its parents, the first that exists.
bool enter_nearest(std::string directory) {
    while (!change_directory(directory)) {
        const std::size_t separator = directory.find_last_of("\\/");
        // Gives up when there is no separator left or the text ends in one. Without the second
        // test, "c:\" would be cut to itself for ever.
        if (separator == std::string::npos || separator + 1 == directory.size()) return false;
        // "c:\one\two" becomes "c:\one" and then "c:\". The root keeps its backslash, because a
        // bare "c:" means the drive's current directory.
        directory.resize(separator == 2 && os::has_drive_prefix(directory) ? 3 : separator);
    }
    return true;
}

class InstallDialog : public WLModalDialog {
public:
    InstallDialog(WLWin& owner, Setup& setup) : WLModalDialog(kInstallDialog, &owner), setup_(setup) {
        // Added in table order, so that a row of the combo box, setup.compiler and the index into
        // the vendor table are the same number.
        for (const checker::CompilerVendor& vendor : checker::compiler_vendors()) {
            compilers_.Add(std::string(vendor.name));
        }
        Bind({make_edit(kInstallDirectory, setup.install_directory, os::kMaxPath),
              make_combo_box(kCompiler, setup.compiler).List(compilers_),
              make_edit(kHeaderDirectory, setup.header_directory, os::kMaxPath), make_button(kIdOk).Focus()});
    }

    bool OnCommand(int id, int code) override {
        // Enter arrives as kIdOk too. While the directory list has the focus, it opens the
        // selected directory instead of accepting the dialog.
        if (id == kIdOk && ui::get_focus() == Item(kDirectories)) {
            EnterSelectedDirectory();
        } else if (id == kCompiler && code == ui::CBN_SELCHANGE) {
            // The new compiler's default directory is placed on the drive that the header field
            // names now.
            set_compiler_defaults(HeaderDrive());
        } else if (id == kDrive && code == ui::CBN_SELCHANGE) {
            // Drive rows look like "[-c-]", so the letter is at index 2.
            ChangeDrive(SelectedText(kDrive).at(2));
        } else if (id == kDirectories && code == ui::LBN_DBLCLK) {
            EnterSelectedDirectory();
        } else {
            return WLModalDialog::OnCommand(id, code);
        }
        return true;
    }

private:
    void OnReady() override {
        // When reconfiguring, the install directory is shown but can't be edited.
        if (setup_.reconfigure) {
            EnableItem(kInstallDirectory, false);
            SetItemText(kIdOk, "Modify");
        }
        ui::list_drives(Item(kDrive));
        SelectRow(kDrive, ui::list_find(Item(kDrive), format_text("[-%c-]", HeaderDrive())));
        // Has to come before the list is filled, which shows the current directory. The header
        // field is left as it is, so a default that does not exist yet is not replaced by its
        // nearest parent, and failing to enter any directory is tolerated.
        static_cast<void>(enter_nearest(ItemText(kHeaderDirectory)));
        ui::list_directories(Item(kDirectories));
        centre_on_desktop(*this);
    }

    void EnterSelectedDirectory() {
        const std::string row = SelectedText(kDirectories);
        // Strips the brackets from a row: "[include]" gives "include" and "[..]" gives the parent.
        // Two characters or fewer hold no name, so an empty selection does nothing.
        if (row.size() > 2) ShowDirectory(row.substr(1, row.size() - 2));
    }

    char HeaderDrive() const {
        const std::string directory = ItemText(kHeaderDirectory);
        // Read from the field as it stands, so a drive the user typed counts. A path without one
        // falls back to c.
        return os::has_drive_prefix(directory) ? to_lower(directory[0]) : 'c';
    }

    void set_compiler_defaults(char drive) {
        SetItemText(kHeaderDirectory,
                    checker::compiler_vendors()[SelectedRow(kCompiler)].HeaderDirectory(drive));
    }

    void ChangeDrive(char drive) {
        set_compiler_defaults(drive);
        // Tries the vendor's default that was just put in the field. If it can't be entered, the
        // drive's own current directory is shown, and its path replaces that default.
        if (!ShowDirectory(ItemText(kHeaderDirectory))) ShowDirectory({drive, ':'});
    }

    // The list always shows the current directory.
    bool ShowDirectory(const std::string& path) {
        // On failure the list and the header field both stay as they were.
        if (!change_directory(path)) return false;
        ui::list_directories(Item(kDirectories));
        SetItemText(kHeaderDirectory, to_lower(os::current_directory()));
        return true;
    }

    bool check_include_dir() const {
        const char* directory = setup_.header_directory.c_str();
        // A missing directory or a missing STDIO.H is a question rather than an error: answering
        // yes accepts the dialog, and answering no keeps it open.
        if (!directory_exists(directory)) {
            return ask(
                format_text("The include directory '%s' does not exist. Install with it anyway?", directory));
        }
        return file_exists(join_path(directory, "STDIO.H")) ||
               ask(format_text("The include directory '%s' does not contain STDIO.H. Install with it anyway?",
                               directory));
    }

    bool OnOk() override {
        // Works on setup_ rather than on the controls, so the bound edits must have stored their
        // text there before this runs.
        const std::optional<std::string> directory = typed_path(setup_.install_directory);
        // The directory is created here, ahead of the header checks, so it remains even if one of
        // those then keeps the dialog open.
        if (!directory || !make_directories(*directory)) {
            tell(format_text("The install directory '%s' is not valid. Please choose a new directory.",
                             setup_.install_directory.c_str()));
            return false;
        }
        // Stored after the check has passed, so that the message above quotes the path as the user
        // typed it.
        setup_.install_directory = *directory;
        const std::optional<std::string> headers = typed_path(setup_.header_directory);
        if (!headers) {
            tell(format_text("The include directory '%s' is not valid. Please choose a new directory.",
                             setup_.header_directory.c_str()));
            return false;
        }
        setup_.header_directory = *headers;
        return check_include_dir();
    }

    // The caller's own object: what OnOk has stored stays there even when it returns false.
    Setup& setup_;
    StringArray compilers_;
};

}  // namespace

bool run_install_dialog(WLWin& owner, Setup& setup) {
    return InstallDialog(owner, setup).Run();
}

}  // namespace install
