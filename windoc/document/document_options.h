// The settings that each document keeps for itself.
#pragma once

struct DocumentOptions {
    int wrap_margin = 0;  // the column, counted from 1, at which typing wraps
    bool autoindent = false;
    bool wrap = false;
    bool compress_tabs = false;   // on saving
    bool strip_trailing = false;  // on saving
    bool show_selection_without_focus = false;
    bool undo_past_save = false;
    bool functions_listed = false;  // in the Find Function list; cleared by every change of the text
    bool is_project = false;
};
