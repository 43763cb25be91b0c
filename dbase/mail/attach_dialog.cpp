/*
 * Holds the layout of a list of files with its buttons, and asks for a single file of any type;
 * the path comes back only when the file dialog was accepted.
 */
#include "dbase/mail/attach_dialog.h"

#include "winpp/ui/common_dialogs.h"

namespace dbase {

using namespace ui::layout;

// clang-format off
const ui::DialogTemplate kAttachDialog{"DLGATTACH", "Attach Files", {
    row({list(kIdAttachedFiles, 44, 9),
         button_column({button(kIdAddFile, "&Add..."), button(kIdFileAction, "&Remove")})}),
    buttons({ok(), cancel(), help()}),
}};
// clang-format on

std::optional<std::string> choose_file_to_attach() {
    std::string path;
    WLFileDialog dialog(path, "Attach File");
    dialog.SetFilter({{"Any Files (*.*)", "*.*"}});
    return dialog.Execute() ? std::optional(path) : std::nullopt;
}

}  // namespace dbase
