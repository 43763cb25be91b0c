// The lists show a drive as "[-c-]" and a directory as "[name]".
#include "winpp/ui/directory_browser.h"

#include "platform/os/drives.h"
#include "platform/ui/desktop.h"
#include "winpp/base/path.h"
#include "winpp/base/text.h"
#include "winpp/ui/dialog.h"

void DirectoryBrowser::Show() {
    const ui::Window drives = dialog_.Item(drives_id_);
    ui::list_drives(drives);
    ui::list_select(drives, ui::list_find(drives, format_text("[-%c-]", os::current_directory().front())));
    ui::list_directories(dialog_.Item(directories_id_));
}

void DirectoryBrowser::Browse(const std::string& directory) {
    if (!change_directory(directory)) ui::message_beep();
    Show();
}

bool DirectoryBrowser::OnCommand(int id, int code) {
    const bool drive = id == drives_id_ && code == ui::CBN_SELCHANGE;
    const bool directory = id == directories_id_ && code == ui::LBN_DBLCLK;
    if (!(drive || directory) || dialog_.SelectedRow(id) == ui::kNoRow) return false;
    const std::string entry = dialog_.SelectedText(id);
    const std::string name = entry.substr(1, entry.size() - 2);
    // A drive opens where it was left, or at its root when that directory is gone.
    const std::string target = drive ? name.substr(1, 1) + ":" : name;
    Browse(drive && os::set_current_directory(target) ? "." : target);
    return true;
}

std::string typed_directory(const std::string& text) {
    return os::is_host_path(text) ? os::dos_path(text).value_or(text) : text;
}
