/*
 * Lets the user build a list of recipients from the users, projects and addresses in the database.
 * The dialog edits a working copy through a reference and refills the right-hand list from it
 * after each change. Only a confirmed dialog copies the result back to the caller's list.
 */
#include "dbase/mail/address_dialog.h"

#include <algorithm>

#include "dbase/mail/mail_ids.h"
#include "winpp/base/string_array.h"
#include "winpp/base/text.h"
#include "winpp/ui/dialog.h"

namespace dbase {
namespace {

using namespace ui::layout;

// clang-format off
const ui::DialogTemplate kAddressDialog{"DLGADDRESS", "Mail Address", {
    row({column({label("&Users and projects:"), list(kIdAddressBook, 42, 12).Tabs({45})}),
         button_column({stretch(), button(kIdAddAddress, ">>"), button(kIdRemoveAddress, "<<"), stretch()}),
         column({label(kIdAddressKind, "To:"), list(kIdChosenAddresses, 18, 12)})}),
    buttons({ok(), cancel(), help()}),
}};
// clang-format on

StringArray address_book(const UserDatabase& users) {
    // Each row is an ID, a tab and a name. Projects get "$" and address entries "#" before the ID,
    // and the mark stays part of the recipient.
    StringArray rows;
    for (const UserRecord& user : users.Users())
        rows.Add(format_text("%s\t%s", user.id.c_str(), user.name.c_str()));
    for (const ProjectRecord& project : users.Projects())
        rows.Add(format_text("$%s\t%s", project.id.c_str(), project.name.c_str()));
    for (const AddressEntry& entry : users.Addresses())
        rows.Add(format_text("#%s\t%s", entry.id.c_str(), entry.name.c_str()));
    rows.Sort();
    return rows;
}

class AddressDialog : public WLModalDialog {
public:
    AddressDialog(WLWin* parent, const UserDatabase& users, const char* list_name, Recipients& chosen)
        : WLModalDialog(kAddressDialog, parent, kHelpMailAddress),
          users_(users),
          list_name_(list_name),
          chosen_(chosen) {}

private:
    void OnInitDialog() override {
        SetItemText(kIdAddressKind, list_name_);
        FillList(kIdAddressBook, address_book(users_));
        ShowChosen(0);
        FocusItem(kIdAddressBook);
    }

    bool OnCommand(int id, int code) override {
        if (id == kIdAddAddress || (id == kIdAddressBook && code == ui::LBN_DBLCLK)) {
            const std::string row = SelectedText(kIdAddressBook);
            // Only the part before the tab is kept: a row of "$P1", tab, "Bridge" adds "$P1".
            add_recipient(chosen_, row.substr(0, row.find('\t')));
        } else if (id == kIdRemoveAddress || (id == kIdChosenAddresses && code == ui::LBN_DBLCLK)) {
            // Erases by text, so every equal entry goes.
            std::erase(chosen_, SelectedText(kIdChosenAddresses));
        } else {
            return WLModalDialog::OnCommand(id, code);
        }
        // The list still shows its old rows here, so the selected row is read before the refill.
        // No selection counts as row 0.
        ShowChosen(std::max(SelectedRow(kIdChosenAddresses), 0));
        return true;
    }

    void ShowChosen(int row) {
        // Keeps the selection within the shortened list: after removing row 2 of three, row 1 is
        // selected. An empty list gives -1.
        FillList(kIdChosenAddresses, StringArray(chosen_), std::min<int>(row, std::ssize(chosen_) - 1));
    }

    const UserDatabase& users_;
    const char* list_name_;
    Recipients& chosen_;
};

}  // namespace

void choose_recipients(WLWin* parent, const UserDatabase& users, const char* list_name, Recipients& list) {
    // Working on a copy leaves the caller's list untouched when the dialog is cancelled.
    Recipients chosen = list;
    if (AddressDialog(parent, users, list_name, chosen).Run()) list = chosen;
}

}  // namespace dbase
