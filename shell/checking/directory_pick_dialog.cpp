/*
 * Lets the user type a directory or pick it from a drive list and a directory list. The lists and
 * the text meet in the process's current directory: browsing changes it, and the dialog then
 * copies it into the text. On OK the text becomes a full path and, if asked for, one relative to
 * the base directory.
 */
#include "shell/checking/directory_pick_dialog.h"

#include "platform/os/drives.h"
#include "shell/checking/option_ids.h"
#include "winpp/base/path.h"
#include "winpp/base/text.h"
#include "winpp/ui/dialog.h"
#include "winpp/ui/directory_browser.h"

namespace shell {
namespace {

using namespace option_id;
using namespace ui::layout;

constexpr int kHelpPickDirectory = 304;

const ui::DialogTemplate kPickDialog{"DLGEDHEADER",
                                     "Edit",
                                     {
                                         form({label(kEntryLabel, "&Header:"), edit(kEntryText, 48),
                                               label("Dri&ve:"), row({drop_list(kDrives, 8), stretch()})}),
                                         label("&Directories:"),
                                         list(kDirectories, 48, 9),
                                         check(kRelativePath, "Relative Path"),
                                         buttons({ok(), cancel(), help("Help")}),
                                     }};

class DirectoryPickDialog : public WLModalDialog {
public:
    // The check box starts from the form of the given path: "c:\inc" leaves it clear and "..\inc"
    // sets it.
    DirectoryPickDialog(WLWin& parent, const std::string& item_name, const std::string& base_directory,
                        const std::string& path)
        : WLModalDialog(kPickDialog, &parent, kHelpPickDirectory),
          item_name_(item_name),
          base_directory_(base_directory),
          browsing_(base_directory),
          path_(path),
          relative_(!os::has_drive_prefix(path)) {
        Bind({make_edit(kEntryText, path_, os::kMaxPath).Focus(), make_button(kRelativePath, relative_)});
    }

    const std::string& Path() const { return path_; }

    // Each command that the browser handles replaces the text, including anything typed there
    // before.
    bool OnCommand(int id, int code) override {
        if (!browser_.OnCommand(id, code)) return WLModalDialog::OnCommand(id, code);
        SetItemText(kEntryText, to_lower(os::current_directory()));
        return true;
    }

private:
    void OnInitDialog() override {
        SetText("Edit " + item_name_);
        SetItemText(kEntryLabel, "&" + item_name_ + ":");
        // An empty path gets a starting value here, so the text isn't blank when the dialog opens.
        if (path_.empty()) path_ = to_lower(os::current_directory());
        // The lists stay at the base when the directory doesn't exist yet.
        static_cast<void>(change_directory(path_));
        browser_.Show();
    }

    bool OnOk() override {
        path_ = typed_directory(std::string(trim(path_)));
        // Empty text is accepted and returned as it is, not turned into a path.
        if (path_.empty()) return true;
        // The path is made full first, so that typed text may be relative to the base whether or
        // not the box is ticked. With the base c:\work and the box ticked, c:\work itself becomes
        // ".".
        path_ = canonical_path(make_full_path(path_, base_directory_));
        if (relative_)
            path_ = same_path(path_, base_directory_) ? "." : relative_path(path_, base_directory_);
        // Comes last so that every non-empty result is in lower case, whichever way it was formed.
        path_ = to_lower(path_);
        return true;
    }

    std::string item_name_;
    std::string base_directory_;
    DirectoryChange browsing_;
    DirectoryBrowser browser_{*this, kDrives, kDirectories};
    std::string path_;
    bool relative_;
};

}  // namespace

bool pick_directory(WLWin& parent, const std::string& item_name, const std::string& base_directory,
                    std::string& path) {
    // The dialog edits its own copy, so the caller's path stays as it was unless the user
    // confirms.
    DirectoryPickDialog dialog(parent, item_name, base_directory, path);
    if (!dialog.Run()) return false;
    path = dialog.Path();
    return true;
}

}  // namespace shell
