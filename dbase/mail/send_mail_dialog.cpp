/*
 * Lets the user write a message, attach files and send it. SendMailDialog owns the Draft: subject,
 * body and receipt wish are bound to their controls, while recipients and attachments are changed
 * in further dialogs and copied to the form by ShowLists. OnOk checks the draft, sends it and then
 * files a copy if the settings ask for one. Its result decides whether the dialog closes, so it is
 * false only while nothing has been sent.
 */
#include "dbase/mail/send_mail_dialog.h"

#include <algorithm>

#include "dbase/mail/address_dialog.h"
#include "dbase/mail/attach_dialog.h"
#include "dbase/mail/attachment_files.h"
#include "dbase/mail/mail_ids.h"
#include "dbase/store/session.h"
#include "dbase/team/team_dialog.h"
#include "winpp/base/message.h"
#include "winpp/base/path.h"
#include "winpp/base/text.h"

namespace dbase {
namespace {

using namespace ui::layout;

constexpr char kCaption[] = "New Mail";
constexpr std::size_t kLongestListText = 127;

// clang-format off
const ui::DialogTemplate kSendDialog{"DLGMAILSEND", "Send Mail", {
    form({button(kIdChooseTo, "&To:"), value(kIdToList, 60),
          button(kIdChooseCc, "&CC:"), value(kIdCcList, 60),
          button(kIdChooseBcc, "&BCC:"), value(kIdBccList, 60),
          button(kIdMailAttach, "A&ttach..."), value(kIdAttachedNames, 60),
          label("S&ubject:"), edit(kIdSubject, 60)}),
    multi_edit(kIdBody, 76, 14),
    check(kIdWantsReceipt, "&Receipt"),
    buttons({ok("&Send"), cancel(), help()}),
}};
// clang-format on

class FileListDialog : public WLModalDialog {
public:
    FileListDialog(WLWin* parent, std::vector<std::string>& paths)
        : WLModalDialog(kAttachDialog, parent, kHelpMailAttachments), paths_(paths) {}

private:
    void OnInitDialog() override {
        ShowFiles(0);
        FocusItem(kIdAddFile);
    }

    bool OnCommand(int id, int code) override {
        const int row = SelectedRow(kIdAttachedFiles);
        if (id == kIdAddFile) {
            Add();
        } else if (id == kIdFileAction && row != ui::kNoRow) {
            // After the erase, the same row number means the file that followed, so the selection
            // moves on to that one, or back to the new last row.
            paths_.erase(paths_.begin() + row);
            ShowFiles(row);
        } else {
            return WLModalDialog::OnCommand(id, code);
        }
        return true;
    }

    void Add() {
        // Tested before the file is chosen, so that the user isn't asked for one that can't be
        // added.
        if (paths_.size() == kMaxMailAttachments) {
            warning_box("Attach Files", "%s", kTooManyAttachments);
            return;
        }
        const std::optional<std::string> path = choose_file_to_attach();
        // Paths are added in lower case and compared that way, so the same file in different
        // spelling is added once. A cancelled choice and a repeated file both leave the list
        // alone.
        if (!path || std::ranges::count(paths_, to_lower(*path)) > 0) return;
        paths_.push_back(to_lower(*path));
        // The size is one past the last row, and ShowFiles brings it back: with 3 files, min(3, 2)
        // selects the new one.
        ShowFiles(std::ssize(paths_));
    }

    void ShowFiles(int row) {
        // ssize is signed, so an empty list gives -1 here.
        FillList(kIdAttachedFiles, StringArray(paths_), std::min<int>(row, std::ssize(paths_) - 1));
        EnableItem(kIdFileAction, !paths_.empty());
    }

    std::vector<std::string>& paths_;
};

class SendMailDialog : public WLModalDialog {
public:
    SendMailDialog(WLWin* parent, const UserDatabase& users, Draft draft)
        : WLModalDialog(kSendDialog, parent, kHelpSendMail), users_(users), draft_(std::move(draft)) {
        // The controls are bound to the member draft_, which lives as long as the dialog. The
        // parameter draft has already been moved from and must not be used here.
        Bind({make_edit(kIdSubject, draft_.subject, kSubjectWidth),
              make_multi_edit(kIdBody, draft_.text.body),
              make_button(kIdWantsReceipt, draft_.wants_receipt)});
    }

private:
    void OnReady() override {
        ShowLists();
        // A draft that comes with recipients starts in the body; otherwise choosing them is the
        // first step.
        FocusItem(draft_.text.to.empty() ? kIdChooseTo : kIdBody);
    }

    bool OnCommand(int id, int code) override {
        switch (id) {
        case kIdChooseTo: choose_recipients(this, users_, "To:", draft_.text.to); break;
        case kIdChooseCc: choose_recipients(this, users_, "CC:", draft_.text.cc); break;
        case kIdChooseBcc: choose_recipients(this, users_, "BCC:", draft_.text.bcc); break;
        case kIdMailAttach: ChooseFiles(); break;
        default: return WLModalDialog::OnCommand(id, code);
        }
        // Reached after each of the four choices, so the form shows the draft as it now is. Other
        // commands have returned by then.
        ShowLists();
        return true;
    }

    void ChooseFiles() {
        // The file list works on a copy, which replaces the draft's paths only when that dialog is
        // confirmed; cancelling it undoes additions and removals alike.
        std::vector<std::string> paths = draft_.attachment_paths;
        if (FileListDialog(this, paths).Run()) draft_.attachment_paths = paths;
    }

    void ShowLists() {
        SetItemText(kIdToList, list_text(draft_.text.to));
        SetItemText(kIdCcList, list_text(draft_.text.cc));
        SetItemText(kIdBccList, list_text(draft_.text.bcc));
        std::vector<std::string> names;
        for (const std::string& path : draft_.attachment_paths)
            names.push_back(file_name_part(path));
        SetItemText(kIdAttachedNames, names.empty() ? "None" : list_text(names));
    }

    bool OnOk() override {
        // Only the To list counts: a draft with nothing but CC or BCC recipients is stopped here,
        // before anything is sent.
        if (draft_.text.to.empty())
            return accepted({"The To list may not be empty. Please enter one or more recipients."}, kCaption);
        if (draft_.subject.empty())
            return accepted({"The Subject may not be empty. Please enter a subject."}, kCaption);

        const Delivery delivery = send_message(users_, draft_);
        if (!accepted(delivery.verdict, kCaption)) return false;
        // The message is out by now, so what goes wrong from here on only brings a warning and the
        // dialog still closes. Keeping it open would invite the user to send the message a second
        // time.
        if (!delivery.unreached.empty()) {
            warning_box(kCaption, "The message was sent, but could not be delivered to: %s.",
                        delivery.Unreached().c_str());
        }
        if (session().mail.save_sent && !keep_sent_copy(draft_))
            warning_box(kCaption, "The message was sent, but could not be saved in Sent Mail.");
        return true;
    }

    const UserDatabase& users_;
    Draft draft_;
};

}  // namespace

void run_send_mail(WLWin* parent, const UserDatabase& users, Draft draft) {
    SendMailDialog(parent, users, std::move(draft)).Run();
}

std::string list_text(const std::vector<std::string>& names) {
    // For display only: the cut at 127 characters can fall in the middle of a name, so the result
    // must not be parsed back into a list.
    return join_texts(names, ",").substr(0, kLongestListText);
}

}  // namespace dbase
