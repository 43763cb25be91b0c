// The help viewer as a program of its own, for the desktop's "Dovik Help" entry.
#include <cstdlib>

#include "platform/ui/desktop.h"
#include "platform/ui/help.h"
#include "platform/ui/loop.h"

int main() {
    constexpr int kCloseCheckTimer = 1;
    constexpr int kCloseCheckMilliseconds = 200;
    if (!ui::start("Dovik Help")) return EXIT_FAILURE;
    ui::show_help_contents();
    ui::set_timer({}, kCloseCheckTimer, kCloseCheckMilliseconds);
    while (ui::is_help_open()) {
        ui::dispatch_message(ui::get_message());
    }
    ui::stop();
}
