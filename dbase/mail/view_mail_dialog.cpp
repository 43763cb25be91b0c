/*
 * Shows one message of a folder in a modal dialog and settles what becomes of it. The text is
 * loaded before the dialog runs, because the receipt, autosaving and the Save button all depend on
 * having it. The buttons answer, file or delete the message, or pick an attached file. After
 * closing, a message of the In Basket that was neither saved nor deleted is autosaved if the
 * settings ask for it, and then removed. The dialog works on its own copy of the record and keeps
 * a second one as the folder holds it, for replacing and deleting.
 */
#include "dbase/mail/view_mail_dialog.h"

#include "dbase/mail/attachment_files.h"
#include "dbase/mail/folder_dialogs.h"
#include "dbase/mail/in_basket.h"
#include "dbase/mail/mail_ids.h"
#include "dbase/mail/send_mail_dialog.h"
#include "dbase/store/date_text.h"
#include "dbase/store/host.h"
#include "dbase/store/session.h"
#include "dbase/team/team_dialog.h"
#include "winpp/base/file.h"
#include "winpp/base/message.h"
#include "winpp/base/path.h"
#include "winpp/base/text.h"

namespace dbase {
namespace {

using namespace ui::layout;

constexpr char kCaption[] = "View Mail";

// clang-format off
const ui::DialogTemplate kViewDialog{"DLGMAILVIEW", kCaption, {
    form({label("From:"), value(kIdSender, 64), label("Sent:"), value(kIdSentOn, 64),
          label("To:"), value(kIdShownTo, 64), label("Cc:"), value(kIdShownCc, 64),
          label("Subject:"), value(kIdSubject, 64)}),
    multi_edit(kIdBody, 76, 14).With(ui::ES_READONLY),
    row({button(kIdReply, "&Reply"), button(kIdSaveMessage, "&Save"), button(kIdDeleteMessage, "&Delete"),
         button(kIdShowAttached, "Attached..."), stretch(), label(kIdReceiptSent, "")}),
    buttons({ok("Close"), help()}),
}};

const ui::DialogTemplate kReplyOptionsDialog{"DLGREPLYOPTIONS", "Reply Options", {
    check(kIdReplyToAll, "Reply to &all recipients"),
    check(kIdReplyToCc, "Reply to &CC recipients"),
    check(kIdIncludeText, "&Include original text"),
    buttons({ok(), cancel(), help()}),
}};

const ui::DialogTemplate kAttachedFilesDialog{"DLGATTACHLIST", "Attached Files", {
    list(kIdReceivedFiles, 36, 8),
    buttons({ok("&Open"), cancel(), help()}),
}};
// clang-format on

class AttachedFilesDialog : public WLModalDialog {
public:
    AttachedFilesDialog(WLWin* parent, const MailRecord& message)
        : WLModalDialog(kAttachedFilesDialog, parent, kHelpAttachedFiles) {
        // Entries that give no usable name, or whose file isn't in the mail directory, are left
        // out, so a row is an index into names_ and not into message.attachments.
        for (const std::string& stored : message.attachments) {
            const std::optional<std::string> name = usable_attachment_name(stored);
            if (name && file_exists(join_path(mail_directory(), *name))) names_.Add(*name);
        }
        Bind({make_list_box(kIdReceivedFiles, row_).List(names_)});
    }

    // The path of the file to open.
    std::optional<std::string> Ask() {
        if (!Run() || row_ == ui::kNoRow) return std::nullopt;
        return join_path(mail_directory(), names_[row_]);
    }

private:
    void OnReady() override { EnableItem(kIdOk, !names_.empty()); }

    bool OnCommand(int id, int code) override {
        // A double click on a file is passed on as the Open button.
        return WLModalDialog::OnCommand(id == kIdReceivedFiles && code == ui::LBN_DBLCLK ? kIdOk : id, code);
    }

    StringArray names_;
    int row_ = 0;
};

class ViewMailDialog : public WLModalDialog {
public:
    ViewMailDialog(WLWin* parent, const UserDatabase& users, MailFolder& folder, int index)
        : WLModalDialog(kViewDialog, parent, kHelpViewMail),
          users_(users),
          folder_(folder),
          message_(folder.Messages()[index]) {}

    void Read() {
        LoadText();
        if (text_ && message_.receipt == Receipt::Requested) SendReceipt();
        Run();
        // The order of the tests matters: with autosaving on, the message is removed only after
        // its copy has been stored, and a failed store leaves it in the In Basket.
        if (!is_dealt_with_ && MayFile() && (!session().mail.save_read || StoreIn(kAutosavedMail))) Remove();
        if (file_to_open_) host().OpenDocument(*file_to_open_);
    }

private:
    // A message whose text could not be shown stays where it is, unless it is deleted.
    bool MayFile() const { return text_ && folder_.Name().IsInBasket(); }

    void LoadText() {
        // A record that names a received_file but still has kNoText as its text has not been
        // fetched yet. It is reported as not found without asking the folder.
        const bool is_fetched = message_.text != kNoText || message_.received_file.empty();
        const os::Result<std::string> text = is_fetched ? folder_.LoadText(message_) : os::Error::NotFound;
        if (text) {
            text_ = *text;
        } else {
            warning_box(kCaption, "Can't read the text of the message: %s.", text.status().Text());
        }
    }

    void SendReceipt() {
        // A receipt that can't be delivered leaves the state at Requested, so reading the message
        // again, if it is still there, makes another attempt.
        if (!send_receipt(users_, message_).verdict) {
            warning_box(kCaption, "The receipt could not be delivered to %s.", message_.sender.c_str());
            return;
        }
        message_.receipt = Receipt::Sent;
        // as_stored_ follows message_ once the folder has taken the change. If saving fails it
        // keeps the old receipt state, so a later delete still names the record as the folder has
        // it.
        if (CheckSaved(folder_.ReplaceMessage(as_stored_, message_))) as_stored_ = message_;
    }

    void OnReady() override {
        // Without a text the dialog still opens, and the sender, date and subject come from the
        // record.
        const MessageText text = decode_message_text(text_.value_or(""));
        SetItemText(kIdSender, message_.sender);
        SetItemText(kIdSentOn, message_.sent == 0 ? std::string() : format_date_time(message_.sent));
        SetItemText(kIdSubject, message_.subject);
        SetItemText(kIdShownTo, list_text(text.to));
        SetItemText(kIdShownCc, list_text(text.cc));
        // Only the sender's own copy has this list.
        const std::string blind_copies =
            text.bcc.empty() ? "" : "Bcc: " + join_texts(text.bcc, ",") + "\r\n\r\n";
        SetItemText(kIdBody, blind_copies + text.body);
        if (message_.receipt == Receipt::Sent) SetItemText(kIdReceiptSent, "Receipt sent");
        HideItem(kIdSaveMessage, !MayFile());
        HideItem(kIdShowAttached, message_.attachments.empty());
        FocusItem(kIdOk);
    }

    bool OnCommand(int id, int code) override {
        switch (id) {
        case kIdReply: Reply(); break;
        case kIdSaveMessage: SaveInFolder(); break;
        case kIdDeleteMessage: RemoveAndClose(); break;
        case kIdShowAttached: ChooseAttachedFile(); break;
        default: return WLModalDialog::OnCommand(id, code);
        }
        return true;
    }

    // The boxes are bound to the session's mail settings, so the choices outlive this dialog and
    // are offered again at the next reply. The viewed message stays open afterwards.
    void Reply() {
        MailSettings& mail = session().mail;
        WLModalDialog options(kReplyOptionsDialog, this, kHelpReplyOptions,
                              {make_button(kIdReplyToAll, mail.reply_to_recipients).Focus(),
                               make_button(kIdReplyToCc, mail.reply_to_cc),
                               make_button(kIdIncludeText, mail.reply_includes_text)});
        if (options.Run())
            run_send_mail(this, users_, reply_to(message_, decode_message_text(text_.value_or(""))));
    }

    void SaveInFolder() {
        const std::optional<FolderName> folder = choose_folder_to_save_in(this);
        // The copy is stored first. If that fails, or no folder is chosen, the original stays and
        // so does the dialog.
        if (folder && StoreIn(*folder)) RemoveAndClose();
    }

    void ChooseAttachedFile() {
        // Closing the dialog lets Read go on, which opens the file as its last step. A cancelled
        // choice leaves the message on screen.
        file_to_open_ = AttachedFilesDialog(this, message_).Ask();
        if (file_to_open_) End(kResultOk);
    }

    void RemoveAndClose() {
        // Set whatever the outcome of the removal, so that Read doesn't autosave or remove the
        // message a second time.
        is_dealt_with_ = true;
        Remove();
        End(kResultOk);
    }

    // Dereferences text_, so a text must have been loaded: Read tests MayFile first, and the Save
    // button is hidden while MayFile is false.
    bool StoreIn(const FolderName& folder) { return CheckSaved(store_in_folder(message_, *text_, folder)); }
    void Remove() { CheckSaved(delete_message(folder_, as_stored_)); }

    // Hands the outcome back after the warning, so that callers can make their next step depend on
    // it.
    static bool CheckSaved(os::Status status) {
        if (!status) warning_box(kCaption, "Error saving mail.");
        return static_cast<bool>(status);
    }

    const UserDatabase& users_;
    MailFolder& folder_;
    MailRecord message_;
    // Initialised from message_, so it has to be declared after it.
    MailRecord as_stored_ = message_;
    std::optional<std::string> text_;
    std::optional<std::string> file_to_open_;
    bool is_dealt_with_ = false;
};

}  // namespace

// The index must be a valid position in folder.Messages().
void run_view_mail(WLWin* parent, const UserDatabase& users, MailFolder& folder, int index) {
    ViewMailDialog(parent, users, folder, index).Read();
}

}  // namespace dbase
