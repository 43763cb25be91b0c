// What the workbench does without being asked. There are no threads: all of it runs between messages, and
// can be entered again from a dialog or a long operation that it started.
#include <algorithm>
#include <new>

#include "platform/os/clock.h"
#include "platform/os/environment.h"
#include "platform/ui/dialog.h"
#include "platform/ui/loop.h"
#include "shell/bar/button_bar.h"
#include "shell/frame/edit_main_frame.h"
#include "shell/frame/settings.h"
#include "windoc/commands/command_ids.h"
#include "windoc/frame/document_frame.h"
#include "winpp/base/message.h"

namespace shell {
namespace {

constexpr int64_t kMinute = 60'000;
constexpr int64_t kPrintDelay = 50;
constexpr int64_t kBarCheckPeriod = 250;

}  // namespace

bool EditMainFrame::Idle() {
    // A copy, because a hook clears itself while it runs.
    if (const auto hook = pending_hook_) hook();

    const int64_t now = os::ticks();
    if (print_mode != PrintMode::Off) return !PrintAndClose(now);
    mail_announcer_.Idle(Handle(), now);
    RefreshBar(now);
    TellOfChangesOnDisk();
    AutosaveWhenDue(now);
    return true;
}

bool EditMainFrame::PrintAndClose(int64_t now) {
    if (print_time_ == 0) print_time_ = now + kPrintDelay;
    if (print_mode != PrintMode::Pending || now < print_time_ || ui::is_modal_open()) return false;
    print_mode = PrintMode::Done;
    OnCommand(cmd::kPrint, 0);
    Close();
    return true;
}

void EditMainFrame::RefreshBar(int64_t now) {
    if (now < next_bar_check_ && !menu_refresh_flag) return;
    next_bar_check_ = now + kBarCheckPeriod;
    if (!ActiveChild() && !app_inactive_flag && wanted_bar_layout != BarLayout::Default) {
        wanted_bar_layout = BarLayout::Default;
        bar_refresh_flag = true;
        OnMenuSelect(0, kStatusClearState, {});
    }
    if (menu_loop_flag || app_inactive_flag || !(bar_refresh_flag || menu_refresh_flag)) return;
    if (wanted_bar_layout != bar_->ShownKind()) bar_->SetLayout(wanted_bar_layout);
    bar_refresh_flag = menu_refresh_flag = false;
    RefreshMenus();
}

void EditMainFrame::ScheduleAutosave() {
    next_autosave_ = os::ticks() + workbench_settings.autosave_minutes * kMinute;
}

void EditMainFrame::AutosaveWhenDue(int64_t now) {
    if (workbench_settings.autosave_minutes <= 0 || app_inactive_flag || menu_loop_flag ||
        now < next_autosave_)
        return;
    // From the time it was due, so that intervals missed while inactive are caught up on the next calls.
    next_autosave_ += workbench_settings.autosave_minutes * kMinute;
    autosave_copies(*this);
}

void autosave_copies(EditMainFrame& frame, std::string* skipped) {
    WLWin& status = *frame.StatusPane();
    // The report of a want of memory shows no more than its box.
    const bool shows_progress = skipped == nullptr;
    const std::string status_text = shows_progress ? status.Text() : std::string();
    for (WLMDIChild* child : frame.Children()) {
        auto* window = dynamic_cast<DocumentFrame*>(child);
        if (!window || !window->IsModified() || window->Document()->IsAutosaveCurrent()) continue;
        try {
            if (shows_progress) {
                status.SetText(" Saving . . .");
                ui::update_window(status.Handle());
            }
            // A copy that fails is tried again next time; the document itself is in no danger.
            const bool made =
                window->Document()->Autosave().Write(window->GetTitle(), [window](const std::string& path) {
                    return window->ActiveView()->SaveDocument(path, SaveMode::Copy) == SaveResult::Written;
                });
            if (!made && skipped) note_skipped_copy(*skipped, window->Document()->Title());
        } catch (const std::bad_alloc&) {
            if (!skipped) throw;
            note_skipped_copy(*skipped, window->Document()->Title());
        }
    }
    if (shows_progress) status.SetText(status_text);
}

}  // namespace shell
