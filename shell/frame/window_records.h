// Where the windows were when the last run ended, as the settings hold it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "windoc/frame/document_placement.h"

namespace shell {

// "left,top,right,bottom,state"
struct FramePosition {
    ui::Rect rect;
    bool maximized = false;
};

std::optional<FramePosition> parse_frame_position(std::string_view text);
std::string format_frame_position(const FramePosition& position);

// "left,top,right,bottom,flags,name,top line,caret line,column,selection start line,column,end line,column"
struct WindowRecord {
    std::string name;  // the file, or else the window's title
    DocumentPlacement placement;
};

// Up to the first record that is missing or damaged.
std::vector<WindowRecord> read_window_records();
void write_window_records(const std::vector<WindowRecord>& records);

}  // namespace shell
