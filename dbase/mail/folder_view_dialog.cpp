/*
 * Shows the messages of one mail folder as rows of text and opens the chosen one for viewing. The
 * folder is opened, and the In Basket filled with waiting mail, before the modal dialog runs.
 * After a message has been viewed the folder is read and collected into again, and the list is
 * rebuilt from folder_.Messages(). A row number is used as an index into that vector, so the list
 * must be refilled whenever the vector changes.
 */
#include "dbase/mail/folder_view_dialog.h"

#include <algorithm>

#include "dbase/mail/attachment_files.h"
#include "dbase/mail/in_basket.h"
#include "dbase/mail/mail_ids.h"
#include "dbase/mail/view_mail_dialog.h"
#include "dbase/store/date_text.h"
#include "winpp/base/message.h"
#include "winpp/base/string_array.h"
#include "winpp/base/text.h"
#include "winpp/ui/dialog.h"

namespace dbase {
namespace {

using namespace ui::layout;

constexpr char kCaption[] = "View Mail";
constexpr std::size_t kMostTroublesShown = 8;

// clang-format off
const ui::DialogTemplate kFolderViewDialog{"DLGINBASKET", "In Basket", {
    list(kIdMessages, 80, 12).Tabs({45, 90, 135}),
    buttons({default_button(kIdViewMessage, "&View"), cancel("Close"), help()}),
}};
// clang-format on

bool is_open(os::Status opened, const FolderName& name) {
    if (!opened)
        warning_box(kCaption, "Can't open the mail folder '%s': %s.", name.display.c_str(), opened.Text());
    return static_cast<bool>(opened);
}

void collect_and_report(MailFolder& folder) {
    if (!folder.Name().IsInBasket()) return;
    Arrivals arrivals = collect_new_mail(folder);
    // Keeps the box to a readable size: 12 troubles become 8 lines and a "...", while exactly 8
    // are shown whole.
    if (arrivals.troubles.size() > kMostTroublesShown) {
        arrivals.troubles.resize(kMostTroublesShown);
        arrivals.troubles.emplace_back("...");
    }
    if (!arrivals.troubles.empty()) warning_box(kCaption, "%s", join_texts(arrivals.troubles, "\n").c_str());
    if (arrivals.attached_files > 0) {
        show_message(kCaption, {}, "There were %d files attached to messages. They were copied to %s.",
                     arrivals.attached_files, mail_directory().c_str());
    }
}

std::string message_row(const MailRecord& message) {
    // A message without a time still gets its first tab, so that kind, sender and subject stay in
    // their columns. The temporary string from format_date lives until format_text has returned.
    return format_text("%s\t%s\t%s\t%s", message.sent == 0 ? "" : format_date(message.sent).c_str(),
                       mail_kind_name(message.kind), message.sender.c_str(), message.subject.c_str());
}

class FolderViewDialog : public WLModalDialog {
public:
    FolderViewDialog(const UserDatabase& users, MailFolder& folder)
        : WLModalDialog(kFolderViewDialog, nullptr, kHelpFolderView), users_(users), folder_(folder) {}

private:
    void OnInitDialog() override {
        SetText(folder_.Name().display);
        ShowMessages(0);
        FocusItem(kIdMessages);
    }

    bool OnCommand(int id, int code) override {
        // Only the View button and a double click in the list get past this; the list's other
        // notifications go to the base class.
        if (id != kIdViewMessage && (id != kIdMessages || code != ui::LBN_DBLCLK))
            return WLModalDialog::OnCommand(id, code);
        const int row = SelectedRow(kIdMessages);
        if (row == ui::kNoRow) return true;
        run_view_mail(this, users_, folder_, row);
        // If the folder can't be read again, the user is told and nothing is collected, but the
        // list is still rebuilt from what folder_ holds.
        if (is_open(folder_.Open(), folder_.Name())) collect_and_report(folder_);
        ShowMessages(row);
        return true;
    }

    void ShowMessages(int row) {
        StringArray rows;
        for (const MailRecord& message : folder_.Messages())
            rows.Add(message_row(message));
        // Viewing may have removed messages: with row 3 and only 3 rows left, min(3, 2) selects
        // the last one. The count is cast to int before the subtraction, so an empty list gives -1
        // and not a huge unsigned number.
        FillList(kIdMessages, rows, std::min(row, static_cast<int>(rows.Count()) - 1));
        EnableItem(kIdViewMessage, !rows.empty());
    }

    const UserDatabase& users_;
    MailFolder& folder_;
};

}  // namespace

void run_folder_view(const UserDatabase& users, const FolderName& name) {
    const os::Result<std::unique_ptr<MailFolder>> folder = open_mail_folder(name);
    if (!is_open(folder.status(), name)) return;
    collect_and_report(**folder);
    FolderViewDialog(users, **folder).Run();
}

}  // namespace dbase
