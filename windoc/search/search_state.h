// What the search commands remember from one use to the next, and from one run to the next.
#pragma once

#include <string>

#include "windoc/search/find_in_files.h"
#include "winpp/ui/history_list.h"

// Reads itself from the settings when it is made, and writes itself back when it is destroyed.
struct SearchState {
    static constexpr size_t kHistoryLength = 9;
    static constexpr int kMaxText = 127;

    SearchState();
    ~SearchState();

    HistoryList patterns{"Pattern", kHistoryLength};
    HistoryList replacements{"Replace", kHistoryLength};
    HistoryList file_masks{"FileMask", kHistoryLength};
    HistoryList directories{"SearchDir", kHistoryLength};
    HistoryList line_numbers{"GotoLines", kHistoryLength, HistoryList::Storage::Joined};

    std::string find_text;
    std::string replace_text;
    bool case_match = true;
    bool regexp = false;
    bool backward = false;

    // The last search through files, and those of its finds that have not been visited.
    FileSearch file_search;
    StringArray found_files;
};
