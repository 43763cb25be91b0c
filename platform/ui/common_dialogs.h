// Message boxes and the file and font dialogs. Each is modal, over the topmost window; timers and the
// message filter go on meanwhile.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/os/message_box.h"
#include "platform/ui/font.h"

namespace ui {

// start() makes this the presenter of os::present, unless there is one already.
os::Answer message_box(const os::MessageBox& box);

struct FileFilter {
    std::string name;      // "C Files (*.c)"
    std::string patterns;  // "*.c;*.h"
};

struct FileRequest {
    std::string title;      // empty: "Open" or "Save As"
    std::string directory;  // empty: the current one
    std::string name;
    std::vector<FileFilter> filters;
    int filter = 0;          // the one shown first; receives the one that the user ended with
    bool must_exist = true;  // when opening
    bool multiple = false;   // when opening
};

// Full DOS paths; none when cancelled. A file that has no DOS path is refused, and the dialog stays.
std::vector<std::string> get_open_file_names(FileRequest& request);
// Asks before it delivers the name of an existing file.
std::optional<std::string> get_save_file_name(FileRequest& request);

std::optional<LogFont> choose_font(const LogFont& initial, bool fixed_pitch_only);

}  // namespace ui
