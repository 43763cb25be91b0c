// The settings and fonts that all editor windows share. The main frame reads and writes them.
#pragma once

#include "platform/ui/font.h"
#include "windoc/document/document_options.h"

enum class CaretStyle { VerticalBar, Block, Underline };

// What a new editor window starts with.
struct EditorSettings {
    int tabs = 4;
    int margin = 80;
    bool wrap = true;
    bool autoindent = true;
    bool compress_tabs = false;
    bool strip_trailing = false;
    bool undo_past_save = false;
    CaretStyle caret_style = CaretStyle::VerticalBar;

    DocumentOptions ToOptions() const {
        return {.wrap_margin = margin,
                .autoindent = autoindent,
                .wrap = wrap,
                .compress_tabs = compress_tabs,
                .strip_trailing = strip_trailing,
                .undo_past_save = undo_past_save};
    }
};

inline EditorSettings editor_settings;

enum class SharedFont { Editor, Print, Query, Interface };

// Assign to it to replace the font. Windows keep the font that they were given.
ui::Font& shared_font(SharedFont which);
