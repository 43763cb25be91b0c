#include "shell/versions/comments_dialog.h"

#include "shell/versions/version_control.h"
#include "winpp/base/message.h"
#include "winpp/base/text.h"
#include "winpp/ui/dialog.h"

namespace shell {
namespace {

using namespace ui::layout;

enum { kFile = 910, kRemoveLock, kComment, kArchive = 923 };

constexpr int kHelpComments = 316;

const ui::DialogTemplate kCommentsDialog{
    "DLGVERSIONCOMMENTS",
    "Version Control Save",
    {
        form({label("File:"), value(kFile, 50), label("Archive:"), value(kArchive, 50)}),
        label("Co&mments:"),
        multi_edit(kComment, 60, 6),
        buttons({ok("&Check in and unlock"), button(kRemoveLock, "&Remove current edit lock"), cancel(),
                 help("Help")}),
    }};

class VersionCommentsDialog : public WLModalDialog {
public:
    enum class Mode { CheckIn, NewArchive };

    VersionCommentsDialog(WLWin& parent, const std::string& file, Mode mode)
        : WLModalDialog(kCommentsDialog, &parent, kHelpComments),
          mode_(mode),
          file_(file),
          archive_(to_lower(find_archive_path(vc_settings, file))),
          comment_(mode == Mode::NewArchive ? "Initial revision.\r\n" : "") {
        Bind({make_static(kFile, file_), make_static(kArchive, archive_),
              make_multi_edit(kComment, comment_).Focus()});
    }

    bool OnCommand(int id, int code) override {
        if (busy_) return true;
        if (id != kIdOk && id != kRemoveLock) return WLModalDialog::OnCommand(id, code);
        ReadValues();
        busy_ = true;
        EnableItems({kRemoveLock, kComment, kIdOk, kIdHelp, kIdCancel}, false);
        End((id == kIdOk ? Store() : unlock_file(file_)) ? kResultOk : kResultCancel);
        return true;
    }

private:
    void OnReady() override {
        if (mode_ != Mode::NewArchive) return;
        SetText("Create Archive");
        SetItemText(kIdOk, "&Create version archive");
        FocusItem(kIdOk);
        EnableItems({kRemoveLock, kComment}, false);
    }

    bool Store() const {
        return mode_ == Mode::NewArchive ? create_archive(file_, comment_) : put_revision(file_, comment_);
    }

    Mode mode_;
    std::string file_;
    std::string archive_;
    std::string comment_;
    bool busy_ = false;
};

}  // namespace

bool check_in_file(WLWin& parent, const std::string& file) {
    const ArchiveStatus status = get_archive_state(file);
    if (status.state == ArchiveState::LockedByMe) {
        return VersionCommentsDialog(parent, file, VersionCommentsDialog::Mode::CheckIn).Run();
    }
    if (status.state == ArchiveState::LockedByOther) {
        show_message("Check In", Icon::Stop, "Can't check in because '%s' is locked by %s.", file.c_str(),
                     status.info.locker.c_str());
    } else if (status.state == ArchiveState::Unlocked) {
        show_message("Check In", Icon::Stop, "Can't check in because '%s' is not locked.", file.c_str());
    }
    return status.state == ArchiveState::NoArchive;
}

bool place_under_control(WLWin& parent, const std::string& file) {
    return !archive_exists(vc_settings, file) &&
           VersionCommentsDialog(parent, file, VersionCommentsDialog::Mode::NewArchive).Run();
}

}  // namespace shell
