// What the user has chosen to install, and the boxes in which the setup speaks.
#pragma once

#include <string>

#include "platform/os/status.h"
#include "platform/ui/desktop.h"
#include "platform/ui/window.h"
#include "winpp/base/message.h"
#include "winpp/ui/win.h"

namespace install {

constexpr char kCaption[] = "Setup";

struct Setup {
    std::string source_directory;
    std::string install_directory = "c:\\dovik";
    std::string header_directory = "c:\\bc4\\include";
    int compiler = 2;
    // The source directory holds an installed workbench, so nothing is copied.
    bool reconfigure = false;
};

inline void tell(const std::string& text) {
    show_message(kCaption, {}, "%s", text.c_str());
}

// A question whose Yes would discard work takes No from a hasty Enter.
inline bool ask(const std::string& question, bool no_by_default = false) {
    return show_message(kCaption, {Buttons::YesNo, Icon::None, no_by_default}, "%s", question.c_str()) ==
           Answer::Yes;
}

// The setup's dialogs stand in the middle of the desktop, whatever the state of the window behind them.
// Before it shows, a dialog has the size that its items ask for.
inline void centre_on_desktop(WLWin& window) {
    const ui::Rect screen = ui::screen_rect();
    const ui::Size size = ui::preferred_size(window.Handle());
    window.Move(ui::Rect::At({screen.left + (screen.right - screen.left - size.width) / 2,
                              screen.top + (screen.bottom - screen.top - size.height) / 2},
                             size));
}

// Tells the user of a failure, and returns whether there was none.
inline bool check_written(os::Status status, const std::string& path) {
    if (!status) show_message(kCaption, Icon::Stop, "Can't write %s: %s.", path.c_str(), status.Text());
    return static_cast<bool>(status);
}

}  // namespace install
