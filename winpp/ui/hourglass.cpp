#include "winpp/ui/hourglass.h"

#include "platform/os/clock.h"
#include "platform/ui/desktop.h"
#include "platform/ui/loop.h"
#include "winpp/ui/app.h"
#include "winpp/ui/main_win.h"

namespace {

constexpr int kWakeTimer = WLApp::kIdleTimer + 1;
constexpr int kWakePeriod = 20;

// Whoever waits is in the middle of something, which a command or a closing window would pull away.
bool starts_something(const ui::Message& message) {
    return ui::is_key_message(message.id) || message.id == ui::WM_CLOSE;
}

}  // namespace

WLHourglass::WLHourglass() : shown_(ui::is_started()) {
    if (!shown_) return;
    previous_cursor_ = ui::set_cursor(ui::Cursor::Wait);
    previous_capture_ = ui::get_capture();
    if (const WLMainWin* window = main_window()) ui::set_capture(window->Handle());
}

WLHourglass::~WLHourglass() {
    if (!shown_) return;
    ui::release_capture();
    if (previous_capture_) ui::set_capture(previous_capture_);
    ui::set_cursor(previous_cursor_);
}

void wait_with_hourglass(int milliseconds) {
    if (!WLApp::Current() || !ui::is_started() || ui::in_send_message()) {
        os::sleep_milliseconds(milliseconds);
        return;
    }
    const WLHourglass hourglass;
    const int64_t end = os::ticks() + milliseconds;
    while (os::ticks() < end) {
        // Set each time round, because a wait inside this one kills it.
        ui::set_timer({}, kWakeTimer, kWakePeriod);
        const ui::Message message = ui::get_message();
        if (message.id == ui::WM_QUIT) {
            ui::post_quit_message(message.code);
            break;
        }
        if (!starts_something(message)) app().Route(message);
    }
    ui::kill_timer({}, kWakeTimer);
}
