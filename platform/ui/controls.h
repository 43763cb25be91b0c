// What the standard controls can do beyond any window. They report to their parent by WM_COMMAND.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/font.h"
#include "platform/ui/handle.h"
#include "platform/ui/picture.h"

namespace ui {

void set_control_font(Window control, const Font& font);

// Check boxes and radio buttons toggle themselves when clicked.
bool is_checked(Window button);
void set_checked(Window button, bool checked);

// Edits, multi-line edits, and the text of combo boxes.
struct TextRange {
    int start = 0;
    int end = 0;
    bool operator==(const TextRange&) const = default;
};
void edit_limit_text(Window edit, int characters);  // limits typing; a longer text set earlier is kept
void edit_set_read_only(Window edit, bool read_only);
TextRange edit_selection(Window edit);
void edit_select(Window edit, TextRange range);  // cut to the text's length
void edit_select_all(Window edit);
bool edit_is_modified(Window edit);
void edit_set_modified(Window edit, bool modified);
bool edit_can_undo(Window edit);
void edit_undo(Window edit);
void edit_empty_undo_buffer(Window edit);
void edit_cut(Window edit);
void edit_copy(Window edit);
void edit_paste(Window edit);
void edit_clear(Window edit);  // deletes the selection

// List boxes and the lists of combo boxes. Rows count from 0.
inline constexpr int kNoRow = -1;
int list_add(Window list, std::string_view text, std::int64_t data = 0);  // the row; sorted with LBS_SORT
int list_insert(Window list, int row, std::string_view text, std::int64_t data = 0);  // kNoRow: at the end
void list_reset(Window list);
int list_count(Window list);
std::string list_text(Window list, int row);
std::int64_t list_data(Window list, int row);
int list_selection(Window list);
void list_select(Window list, int row);  // scrolls to it; a row that doesn't exist selects none
int list_find_prefix(Window list, std::string_view prefix);  // the first such row, ignoring case
int list_find(Window list, std::string_view text);           // likewise, the whole text
void list_set_top(Window list, int row);
// Replaces the rows by the drives, as "[-c-]".
void list_drives(Window list);
// Replaces the rows by the current directory's subdirectories, as "[..]" and "[name]".
void list_directories(Window list);

void set_gauge(Window gauge, int percent);

// A tool bar posts WM_COMMAND to its parent, and sends it WM_MENUSELECT as the pointer comes and goes.
struct ToolButton {
    int command = 0;  // 0: a gap
    std::string name;
    Picture picture;
};
void set_tool_buttons(Window bar, const std::vector<ToolButton>& buttons);
void enable_tool_button(Window bar, int command, bool enable);

}  // namespace ui
