/*
 * Lets the user pick a mail folder to open or to save in, with one dialog class for both. The
 * purpose given at construction decides the template, the help topic and whether the In Basket is
 * listed. ShowFolders fills folders_ and the visible list together, Selected maps a row back to
 * its folder, and OnOk puts that into chosen_ for Ask to return. Folders are created and deleted
 * while the dialog stays open.
 */
#include "dbase/mail/folder_dialogs.h"

#include "dbase/mail/mail_ids.h"
#include "dbase/team/team_dialog.h"
#include "winpp/base/message.h"
#include "winpp/base/text.h"

namespace dbase {
namespace {

using namespace ui::layout;

// clang-format off
const ui::DialogTemplate kMailFoldersDialog{"DLGMAILFOLDER", "Mail Folders", {
    row({list(kIdFolders, 36, 10), button_column({ok("&Open"), button(kIdDeleteFolder, "&Delete")})}),
    buttons({cancel("Close"), help()}),
}};

const ui::DialogTemplate kSaveInDialog{"DLGSAVEFOLDERS", "Save In", {
    row({list(kIdFolders, 36, 10), button_column({button(kIdNewFolder, "&New")})}),
    buttons({ok("&Save"), cancel(), help()}),
}};

const ui::DialogTemplate kNewFolderDialog{"DGLNEWFOLDER", "New Folder", {
    form({label("&Name:"), edit(kIdFolderName, 32)}),
    buttons({ok(), cancel(), help()}),
}};
// clang-format on

enum class Purpose { Open, SaveIn };

class FolderListDialog : public WLModalDialog {
public:
    FolderListDialog(WLWin* parent, Purpose purpose)
        : WLModalDialog(purpose == Purpose::Open ? kMailFoldersDialog : kSaveInDialog, parent,
                        purpose == Purpose::Open ? kHelpMailFolders : kHelpSaveIn),
          purpose_(purpose) {}

    std::optional<FolderName> Ask() { return Run() ? chosen_ : std::nullopt; }

private:
    void OnInitDialog() override {
        ShowFolders();
        FocusItem(kIdFolders);
    }

    bool OnCommand(int id, int code) override {
        if (id == kIdNewFolder) {
            NewFolder();
        } else if (id == kIdDeleteFolder) {
            DeleteFolder();
        } else {
            // A double click on a folder is passed on as kIdOk; other commands reach the base
            // class unchanged.
            return WLModalDialog::OnCommand(id == kIdFolders && code == ui::LBN_DBLCLK ? kIdOk : id, code);
        }
        return true;
    }

    bool OnOk() override {
        chosen_ = Selected();
        // Without a selected row chosen_ is empty and the result is false.
        return chosen_.has_value();
    }

    std::optional<FolderName> Selected() const {
        const int row = SelectedRow(kIdFolders);
        // The row serves as an index, so the list on screen must keep the order of folders_.
        return row == ui::kNoRow ? std::nullopt : std::optional(folders_[row]);
    }

    void NewFolder() {
        std::string name;
        WLModalDialog dialog(kNewFolderDialog, this, kHelpNewFolder,
                             {make_edit(kIdFolderName, name, kMaxNameLength)});
        // A name of nothing but blanks is treated like a cancel, without a message.
        if (!dialog.Run() || trim(name).empty()) return;
        const os::Result<FolderName> folder = create_user_folder(name);
        if (folder) return ShowFolders(folder->file);
        warning_box("New Folder", "Can't create the mail folder '%s': %s.", name.c_str(),
                    folder.status().Text());
    }

    void DeleteFolder() {
        const std::optional<FolderName> folder = Selected();
        if (!folder) return;
        const char* name = folder->display.c_str();
        if (show_message("Delete Folder", {Buttons::YesNo, Icon::None, kNoByDefault},
                         "Are you sure you want to delete the mail folder '%s'?", name) != Answer::Yes)
            return;
        if (const os::Status deleted = delete_mail_folder(*folder); !deleted)
            warning_box("Delete Folder", "Can't delete the mail folder '%s': %s.", name, deleted.Text());
        // Runs after a failed deletion too, and selects the first row.
        ShowFolders();
    }

    void ShowFolders(const std::string& select_file = {}) {
        folders_ = list_mail_folders();
        // Must come before the rows are built, or row numbers would no longer match folders_.
        if (purpose_ == Purpose::SaveIn) std::erase_if(folders_, std::mem_fn(&FolderName::IsInBasket));
        StringArray rows;
        int selection = 0;
        for (const FolderName& folder : folders_) {
            // Count is taken before Add, so it is the number of the row about to be added: 2 for
            // the third folder. When no file matches, row 0 stays selected.
            if (folder.file == select_file) selection = static_cast<int>(rows.Count());
            rows.Add(folder.display);
        }
        FillList(kIdFolders, rows, selection);
        // With no folders there is nothing to open, save in or delete, so those buttons are
        // disabled.
        EnableItems({kIdOk, kIdDeleteFolder}, !folders_.empty());
    }

    Purpose purpose_;
    std::vector<FolderName> folders_;
    std::optional<FolderName> chosen_;
};

}  // namespace

std::optional<FolderName> choose_folder_to_open() {
    return FolderListDialog(nullptr, Purpose::Open).Ask();
}

std::optional<FolderName> choose_folder_to_save_in(WLWin* parent) {
    return FolderListDialog(parent, Purpose::SaveIn).Ask();
}

}  // namespace dbase
