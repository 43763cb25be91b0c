// What the user has chosen to install, and the boxes in which the setup speaks.
#pragma once

#include <string>

#include "platform/os/status.h"
#include "winpp/base/message.h"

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

inline bool ask(const std::string& question) {
    return show_message(kCaption, Buttons::YesNo, "%s", question.c_str()) == Answer::Yes;
}

// Tells the user of a failure, and returns whether there was none.
inline bool check_written(os::Status status, const std::string& path) {
    if (!status) show_message(kCaption, Icon::Stop, "Can't write %s: %s.", path.c_str(), status.Text());
    return static_cast<bool>(status);
}

}  // namespace install
