// Attach Files for a problem record, whose files can be added and copied but never removed.
#include "dbase/mail/attach_dialog.h"
#include "dbase/mail/attachment_files.h"
#include "dbase/records/record_attachments.h"
#include "dbase/records/record_ids.h"
#include "dbase/records/record_lists.h"
#include "dbase/team/team_dialog.h"
#include "winpp/base/message.h"

namespace dbase {
namespace {

constexpr char kCaption[] = "Attachments";

class AttachmentsDialog : public WLModalDialog {
public:
    AttachmentsDialog(WLWin* parent, const RecordContext& context, std::span<TextRef> files, bool may_add)
        : WLModalDialog(kAttachDialog, parent, kHelpRecordAttachments),
          context_(context),
          files_(files),
          may_add_(may_add) {}

private:
    void OnInitDialog() override {
        SetItemText(kIdFileAction, "&Copy");
        SetItemText(kIdCancel, "Close");
        HideItem(kIdOk);
        EnableItem(kIdAddFile, may_add_);
        ShowFiles(0);
        FocusItem(may_add_ ? kIdAddFile : kIdAttachedFiles);
    }

    bool OnCommand(int id, int code) override {
        if (id == kIdAddFile) {
            Add();
        } else if (id == kIdFileAction || (id == kIdAttachedFiles && code == ui::LBN_DBLCLK)) {
            CopySelected();
        } else {
            return WLModalDialog::OnCommand(id, code);
        }
        return true;
    }

    void Add() {
        const std::size_t count = in_use(files_).size();
        if (count == files_.size()) {
            warning_box(kCaption, "%s", kTooManyAttachments);
            return;
        }
        const std::optional<std::string> path = choose_file_to_attach();
        if (!path || has_title(files_, attachment_name_of(*path))) return;
        const Answer answer =
            show_message("Attachments Warning", Buttons::YesNo,
                         "You are about to permanently attach the file '%s' to this record. "
                         "It can't be deleted or modified. Proceed?",
                         path->c_str());
        if (answer == Answer::Yes && accepted(attach_file(context_, files_, *path), kCaption))
            ShowFiles(static_cast<int>(count));
    }

    void CopySelected() {
        const int row = SelectedRow(kIdAttachedFiles);
        std::string name;
        if (row == ui::kNoRow || !accepted(copy_attachment(context_, files_[row], name), kCaption)) return;
        show_message("Attachment", {}, "The attached file '%s' has been copied to the directory '%s'.",
                     name.c_str(), mail_directory().c_str());
    }

    void ShowFiles(int selection) {
        FillList(kIdAttachedFiles, titles_of(files_), selection);
        EnableItem(kIdFileAction, !in_use(files_).empty());
    }

    const RecordContext& context_;
    std::span<TextRef> files_;
    bool may_add_;
};

}  // namespace

bool run_attachment_list(WLWin* parent, const RecordContext& context, std::span<TextRef> attachments,
                         bool may_add) {
    const std::size_t count = in_use(attachments).size();
    AttachmentsDialog(parent, context, attachments, may_add).Run();
    return in_use(attachments).size() > count;
}

}  // namespace dbase
