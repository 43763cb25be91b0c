// What happens to the blanks of a line on its way to the disk.
#pragma once

#include <string>
#include <string_view>

#include "windoc/text/text_encoding.h"

struct TabifyOptions {
    bool compress_tabs = false;
    bool strip_trailing = false;
    int tab_width = 0;
    Charset charset = Charset::Latin1;  // by which the columns of the tab stops are counted
};

// Appends the line to `out`. Compressing leaves whatever stands between quotes as it is.
void tabify_line(std::string_view text, const TabifyOptions& options, std::string& out);
