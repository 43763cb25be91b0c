// Entries in the desktop's menu of applications.
#pragma once

#include <string>
#include <vector>

#include "platform/os/status.h"

namespace os {

struct Launcher {
    std::string id;  // the name of its file, without ".desktop"
    std::string name;
    std::string icon;                // of the desktop's theme
    std::vector<std::string> paths;  // DOS paths: the program, then its arguments
    bool takes_files = false;
};

// Makes or replaces it, in $XDG_DATA_HOME/applications.
Status create_launcher(const Launcher& launcher);

}  // namespace os
