/*
 * Polls for news on a timer and tells the user about it, both from the frame's idle calls. Poll
 * only raises pending flags, with a beep and a bar refresh; Announce later turns them into boxes,
 * or flashes the frame while the application is inactive. Times are in the ticks passed to Idle.
 */
#include "shell/frame/mail_announcer.h"

#include <utility>

#include "dbase/mail/in_basket.h"
#include "dbase/records/in_tray.h"
#include "dbase/store/session.h"
#include "platform/ui/desktop.h"
#include "platform/ui/dialog.h"
#include "platform/ui/window.h"
#include "windoc/frame/document_main_frame.h"
#include "windoc/frame/window_state.h"
#include "winpp/base/message.h"

namespace shell {
namespace {

constexpr int64_t kFirstPollDelay = 2000;
constexpr int64_t kAnnouncementPeriod = 250;
constexpr int64_t kMinute = 60'000;

// Not in the middle of a command, which may be working with the very lines that a reload replaces.
void merge_own_notifications() {
    if (dbase::session().network_busy || ui::is_modal_open()) return;
    if (std::exchange(dbase::notification_merge_flag, false) && dbase::intray_frame_count > 0)
        dbase::collect_notifications();
}

}  // namespace

void MailAnnouncer::Idle(ui::Window frame, int64_t now) {
    if (next_poll_ == 0) next_poll_ = now + kFirstPollDelay;
    // Idle calls may still arrive while a box is open; box_showing_ stops them from opening a
    // second.
    if (menu_loop_flag || box_showing_) return;
    if (now >= next_announcement_) {
        next_announcement_ = now + kAnnouncementPeriod;
        Announce(frame);
        merge_own_notifications();
    }
    if (now > next_poll_) {
        // Set before the busy test, so a poll that the network prevents waits a whole interval.
        next_poll_ = now + dbase::session().mail.interval_minutes * kMinute;
        if (!dbase::session().network_busy) Poll();
    }
}

void MailAnnouncer::Announce(ui::Window frame) {
    if (!mail_pending_ && !notifications_pending_) return;
    // The pending flags stay set, so the boxes appear once the application is active again.
    if (app_inactive_flag) return ui::flash_window(frame);
    box_showing_ = true;
    if (std::exchange(mail_pending_, false)) show_message("Dovik Mail", {}, "You have new mail.");
    if (std::exchange(notifications_pending_, false))
        show_message("Dovik Notify", {}, "You have new notifications.");
    box_showing_ = false;
}

void MailAnnouncer::Poll() {
    const auto check = [](bool& pending, bool (*has_news)()) {
        if (pending || !has_news()) return;
        ui::message_beep();
        pending = bar_refresh_flag = true;
    };
    check(mail_pending_, dbase::has_new_mail);
    check(notifications_pending_, dbase::has_new_notifications);
}

}  // namespace shell
