#include "shell/versions/status_dialog.h"

#include "platform/os/directory.h"
#include "shell/frame/edit_main_frame.h"
#include "shell/versions/version_control.h"
#include "shell/versions/working_file.h"
#include "winpp/base/message.h"
#include "winpp/base/string_array.h"
#include "winpp/base/text.h"
#include "winpp/ui/dialog.h"

namespace shell {
namespace {

using namespace ui::layout;

enum {
    kDifferences = 891,
    kFile = 910,
    kRemoveLock,
    kRevisions = 913,
    kHead,
    kLocker,
    kStore,
    kDeleteRevision,
    kLock,
    kArchive = 923,
};

constexpr int kHelpStatus = 318;

const ui::DialogTemplate kStatusDialog{
    "DLGVERSIONSTATUS",
    "Version Control Status",
    {
        form({label("File:"), value(kFile, 56), label("Archive:"), value(kArchive, 56), label("Revision:"),
              value(kHead, 56), label("Locked by:"), value(kLocker, 56)}),
        label("&Archive information:"),
        row({list(kRevisions, 40, 8),
             button_column(
                 {button(kStore, "&Create version archive"), button(kLock, "&Lock file for editing"),
                  button(kRemoveLock, "&Remove current edit lock"), button(kDifferences, "&Show differences"),
                  button(kDeleteRevision, "&Delete current revision")})}),
        buttons({cancel("Close"), help("Help")}),
    }};

class VersionStatusDialog : public WLModalDialog {
public:
    VersionStatusDialog(const std::string& file, const ArchiveStatus& status)
        : WLModalDialog(kStatusDialog, nullptr, kHelpStatus),
          file_(file),
          status_(status),
          revisions_(status.info.lines) {
        Bind({make_list_box(kRevisions).List(revisions_)});
    }

    // The path of the differences, when the user asked for them.
    const std::optional<std::string>& report() const { return report_; }

    bool OnCommand(int id, int code) override {
        if (busy_) return true;
        if (id != kDifferences && id != kRemoveLock && id != kStore && id != kDeleteRevision && id != kLock) {
            return WLModalDialog::OnCommand(id, code);
        }
        busy_ = true;
        EnableItems({kDifferences, kRemoveLock, kStore, kDeleteRevision, kLock, kIdCancel, kIdHelp}, false);
        Perform(id);
        End(id);
        return true;
    }

private:
    void OnInitDialog() override {
        using enum ArchiveState;
        const ArchiveState state = status_.state;
        SetItemText(kFile, file_.path());
        SetItemText(kArchive, to_lower(find_archive_path(vc_settings, file_.path())));
        SetItemText(kHead, status_.info.head_revision);
        SetItemText(kLocker, status_.info.locker);
        if (state != Unknown && state != NoArchive) SetItemText(kStore, "&Check in and unlock");

        EnableItem(kStore, state == Unknown || state == NoArchive || state == LockedByMe);
        EnableItem(kRemoveLock, state == LockedByMe);
        EnableItem(kDifferences, state == LockedByMe || state == LockedByOther);
        EnableItem(kLock, state == Unlocked);
        EnableItem(kDeleteRevision,
                   state == Unlocked && has_earlier_revision(vc_settings, status_.info.head_revision));
    }

    void Perform(int id) {
        switch (id) {
        case kDifferences:
            if (file_.Save()) report_ = collect_differences(file_.path());
            break;
        case kRemoveLock: file_.Unlock(); break;
        case kStore:
            status_.state == ArchiveState::LockedByMe ? file_.CheckIn(*this) : file_.PlaceUnderControl(*this);
            break;
        case kDeleteRevision:
            if (ConfirmDeletion()) file_.DeleteRevision(status_.info.head_revision);
            break;
        case kLock: file_.CheckOut(); break;
        }
    }

    static bool ConfirmDeletion() {
        return show_message(
                   "Delete Revision", {Buttons::OkCancel, Icon::Stop, kNoByDefault},
                   "You are about to permanently delete this revision. If you continue, this revision "
                   "will be saved with a BAK extension.") == Answer::Ok;
    }

    WorkingFile file_;
    ArchiveStatus status_;
    StringArray revisions_;
    std::optional<std::string> report_;
    bool busy_ = false;
};

// A window that is still open on an earlier report would only be activated.
void show_report(const std::string& path) {
    WorkingFile(path).Reload();
    main_frame()->OpenDocument(to_lower(path), nullptr);
    // One that stays behind is removed before the next is made.
    static_cast<void>(os::remove_file(path));
}

}  // namespace

void show_version_status(const std::string& file) {
    VersionStatusDialog dialog(file, get_archive_state(file));
    dialog.Execute();
    if (dialog.report()) show_report(*dialog.report());
}

}  // namespace shell
