// The application object's message loop and idle calls.
#include "platform/ui/dialog.h"
#include "platform/ui/loop.h"
#include "platform/ui/mdi.h"
#include "winpp/base/error_handler.h"
#include "winpp/base/operation.h"
#include "winpp/ui/app.h"
#include "winpp/ui/dialog.h"
#include "winpp/ui/main_win.h"

void WLApp::Run(bool do_not_show) {
    if (!wl_assert(main_window_ != nullptr, "mainWin")) return;
    SetIdlePeriod(idle_period_);
    const ui::Window window = main_window_->Handle();
    if (!do_not_show) ui::show_window(window, ui::SW_SHOW);
    ui::update_window(window);

    int burst = 0;
    // With idle_burst at 3, burst goes 0, 1, 2, 0: one wait, then three idle calls before the
    // next. At 0 or 1, or once no idle calls are wanted, each round waits.
    while (!HandleMessages(burst == 0 ? Wait::Yes : Wait::No)) {
        CallIdle();
        burst = wants_idle_ && burst + 1 < options_.idle_burst ? burst + 1 : 0;
    }
}

bool WLApp::Pump() {
    return HandleMessagesNested(Wait::Yes);
}

bool WLApp::PumpPending() {
    return !ui::in_send_message() && HandleMessagesNested(Wait::No);
}

bool WLApp::HandleMessagesNested(Wait wait) {
    if (!HandleMessages(wait)) return false;
    // The inner loop has taken WM_QUIT off the queue; posted again with the same code, it ends the
    // outer loops too.
    ui::post_quit_message(exit_code_);
    return true;
}

// Each message is an operation of its own. Taking one may also end one: a handler that the toolkit called
// has its failure raised again there.
bool WLApp::HandleMessages(Wait wait) {
    // Only the first round may wait. A failure while taking a message also moves on to peeking, so
    // it can't leave the loop blocked.
    for (bool waits = wait == Wait::Yes;; waits = false) {
        std::optional<ui::Message> message;
        if (!run_operation([&] { message = waits ? ui::get_message() : ui::peek_message(); })) continue;
        if (!message) return false;
        if (message->id == ui::WM_QUIT) {
            exit_code_ = message->code;
            return true;
        }
        run_operation([&] { Route(*message); });
    }
}

void WLApp::Route(const ui::Message& message) {
    if (ui::is_key_message(message.id) && OfferKey(message)) return;
    ui::translate_message(message);
    ui::dispatch_message(message);
}

bool WLApp::OfferKey(const ui::Message& message) {
    if (ui::is_modal_open()) return false;
    const ui::Window main = main_window_ ? main_window_->Handle() : ui::Window{};
    // While the main window is disabled, modeless dialogs are still offered keys, but no command
    // is.
    const bool takes_commands = ui::is_window_enabled(main);
    if (takes_commands && mdi_client_ && ui::translate_mdi_sys_accel(mdi_client_, message)) return true;
    for (const WLModelessDialog* dialog : modeless_) {
        if (dialog->Handle() && ui::is_dialog_message(dialog->Handle(), message)) return true;
    }
    // The user's map comes first, so its binding wins over an accelerator on the same key.
    return takes_commands && (DispatchBoundKey(main, message) || accelerators_.Dispatch(main, message));
}

bool WLApp::DispatchBoundKey(ui::Window target, const ui::Message& message) const {
    return keys_enabled_ && !ui::is_modal_open() && keys_.Dispatch(target, message);
}

void WLApp::SetIdlePeriod(int milliseconds) {
    // Kept so that a period set before Run is the one that Run starts the timer with.
    idle_period_ = milliseconds;
    ui::set_timer({}, kIdleTimer, milliseconds);
}

void WLApp::CallIdle() {
    if (!wants_idle_ || !main_window_) return;
    // Stays true when Idle fails, so only a returned false ends the idle calls.
    bool more = true;
    run_operation([&] { more = main_window_->Idle(); });
    if (!more) wants_idle_ = false;
}
