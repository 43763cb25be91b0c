// One running instance for each drive C:, and the hand-over of files to it. An instance is named by the
// class of its frame. None of these calls needs a display.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ui {

// False when another process is that instance. Otherwise this one is, until it ends or calls stop().
[[nodiscard]] bool claim_instance(std::string_view frame_class);
bool is_instance_running(std::string_view frame_class);
// The instance comes to the front, and its frame gets WM_OPENFILE for each of the full DOS paths.
[[nodiscard]] bool send_to_instance(std::string_view frame_class, const std::vector<std::string>& files);

}  // namespace ui
