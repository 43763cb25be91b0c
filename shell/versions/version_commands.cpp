/*
 * Runs the version-control commands for a document window and asks the questions that go with
 * opening and saving files. What the archive says about a file comes from get_archive_state(), and
 * the answer picks the question or the tool to run. A save is bracketed by one SavePrompts:
 * Before() may take the lock and remembers it in locked_, and After() uses that to decide between
 * a check-in and an offer to create an archive. The object must therefore be made before the file
 * is written.
 */
#include "shell/versions/version_commands.h"

#include "platform/os/directory.h"
#include "shell/frame/edit_main_frame.h"
#include "shell/tools/win_call.h"
#include "shell/versions/comments_dialog.h"
#include "shell/versions/working_file.h"
#include "windoc/commands/command_ids.h"
#include "windoc/frame/document_frame.h"
#include "winpp/base/file.h"
#include "winpp/base/message.h"

namespace shell {
namespace {

using enum ArchiveState;

// Each text fills one %s of the format, in order, so their numbers must match. An answer other
// than Yes counts as a refusal.
template <class... Texts>
bool ask(const char* caption, const char* format, const Texts&... texts) {
    return show_message(caption, Buttons::YesNo, format, texts.c_str()...) == Answer::Yes;
}

bool applies_to(const DocumentFrame* window) {
    return vc_settings.enabled && window && !window->GetFileName().empty() &&
           (window->ActiveView()->Flags() & (kWinHasLines | file_type_flag::kSourceChecking));
}

// NoArchive and Unknown pass without a message here; for Unknown, the failed query has already
// told the user.
void lock_for_editing(const WorkingFile& file) {
    const ArchiveStatus status = get_archive_state(file.path());
    if (status.state == Unlocked) {
        file.CheckOut();
    } else if (status.state == LockedByMe) {
        show_message("Check Out", Icon::Stop, "Can't check out '%s' because it is already locked.",
                     file.path().c_str());
    } else if (status.state == LockedByOther) {
        show_message("Check Out", Icon::Stop, "Can't check out '%s' because it is locked by %s.",
                     file.path().c_str(), status.info.locker.c_str());
    }
}

}  // namespace

VersionCommandStates version_command_states(const DocumentFrame* window) {
    if (!applies_to(window)) return {};
    const std::string file = window->GetFileName();
    // The lock is judged by the file's read-only mode, not by asking the archive, so no tool runs
    // just to update the commands. An archived read-only file gives {true, true, false, false}; an
    // archived file missing from disk also counts as not writable and can be checked out.
    const bool archived = archive_exists(vc_settings, file);
    const auto info = os::file_info(file);
    const bool writable = info && !info->is_read_only;
    return {true, archived && !writable, archived && writable, !archived};
}

bool run_version_command(int id, DocumentFrame& window) {
    if (id != cmd::kVersionStatus && id != cmd::kCheckOut && id != cmd::kUnlock && id != cmd::kCheckIn &&
        id != cmd::kPlaceUnderControl) {
        return false;
    }
    // True means that the command was version control's, not that anything was done.
    if (!applies_to(&window) || check_redirector()) return true;

    const WorkingFile file(window.GetFileName());
    switch (id) {
    case cmd::kVersionStatus: show_version_status(file.path()); break;
    case cmd::kCheckOut: lock_for_editing(file); break;
    case cmd::kUnlock: file.Unlock(); break;
    case cmd::kCheckIn: file.CheckIn(*main_frame()); break;
    case cmd::kPlaceUnderControl: file.PlaceUnderControl(*main_frame()); break;
    }
    return true;
}

// Somebody else's lock is worth a question even to a user who locks nothing on opening: their check-in
// would meet whatever is changed here.
bool version_control_allows_opening(const std::string& file) {
    if (!vc_settings.enabled) return true;
    const ArchiveStatus status = get_archive_state(file);
    if (status.state == LockedByOther) {
        return ask("Check Out", "'%s' is under version control and was checked out by '%s'. Load it anyway?",
                   file, status.info.locker);
    }
    // Declining the check-out still opens the file, unlocked. Only a check-out that was accepted
    // and then failed keeps it closed. Unknown and NoArchive open without a question.
    return status.state != Unlocked || !vc_settings.lock_on_load ||
           !ask("Check Out", "'%s' is under version control. Check out the file for editing?", file) ||
           check_out_for_edit(file);
}

// The test reads file_, since the parameter has been moved from; file_ must stay declared ahead of
// existed_. It is made now because after the save a new file would exist too.
SavePrompts::SavePrompts(std::string file) : file_(std::move(file)), existed_(file_exists(file_)) {}

bool SavePrompts::Before() {
    if (!vc_settings.enabled || !vc_settings.put_on_save || !existed_) return true;
    const ArchiveStatus status = get_archive_state(file_);
    if (status.state == Unlocked) {
        if (!ask("Save", "'%s' is under version control, and not checked out. Check in the changes?", file_))
            return true;
        // A refused check-in lets the save go on without a lock, but a failed check-out cancels
        // it.
        if (!check_out_for_edit(file_)) return false;
    } else if (status.state == LockedByOther) {
        if (!ask("Save", "'%s' is under version control, but was locked by '%s'. Save the changes anyway?",
                 file_, status.info.locker)) {
            return false;
        }
    } else if (status.state != LockedByMe) {
        return true;
    }
    // The status dates from before the check-out, so Unlocked here means that the lock has just
    // been taken. Saving over somebody else's lock leaves locked_ false, and After() then checks
    // nothing in.
    locked_ = status.state != LockedByOther;
    set_writable(file_, true);
    return true;
}

void SavePrompts::After(WLWin& window) {
    if (!vc_settings.enabled) return;
    if (locked_) {
        if (check_in_file(window, file_)) WorkingFile(file_).Reload();
    } else if (!existed_ && vc_settings.new_on_save) {
        OfferArchive(window,
                     "The new file '%s' is not under version control. Place it under version control?");
    } else if (existed_ && vc_settings.existing_on_save) {
        OfferArchive(window,
                     "The existing file '%s' is not under version control. Place it under version control?");
    }
}

// The archive is looked for first, so a file that has one is never asked about, even when its
// check-in was declined in Before().
void SavePrompts::OfferArchive(WLWin& window, const char* question) const {
    if (archive_exists(vc_settings, file_) || !ask("Save", question, file_)) return;
    if (place_under_control(window, file_)) WorkingFile(file_).Reload();
}

// The project is saved whatever comes of this.
void after_project_saved(WLWin& parent, const std::string& file) {
    // With both options off, this returns before the state query, which may run a tool.
    if (!vc_settings.enabled || !(vc_settings.existing_on_save || vc_settings.put_on_save)) return;
    const ArchiveState state = get_archive_state(file).state;
    if (state == NoArchive && vc_settings.existing_on_save &&
        ask("Save Project",
            "The project file '%s' is not under version control. Place it under version control?", file)) {
        static_cast<void>(place_under_control(parent, file));
    } else if (state == LockedByMe && vc_settings.put_on_save) {
        static_cast<void>(check_in_file(parent, file));
    }
}

}  // namespace shell
