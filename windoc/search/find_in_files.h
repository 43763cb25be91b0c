// The search for the files that contain a pattern.
#pragma once

#include <functional>
#include <string>
#include <string_view>

struct FileSearch {
    std::string pattern;
    bool case_match = true;  // for a plain pattern; a regular expression always tells case
    bool regexp = false;
    std::string masks;  // separated by ';', ',' or blanks
    std::string directory;
    bool subdirectories = false;
};

// How a search reports to its window. Paths are full, and in lower case.
struct FileSearchProgress {
    std::function<void(const std::string& path)> searching = [](const std::string&) {};
    std::function<void(const std::string& path)> found;
    // Asked after each file, before each subdirectory, and now and then within a long file.
    std::function<bool()> keep_going = [] { return true; };
};

// Takes the files of each directory in sorted order, and then its subdirectories. A file that can't be
// read doesn't match. Returns the error text of a regular expression that doesn't compile, or nothing.
[[nodiscard]] std::string_view find_in_files(const FileSearch& search, const FileSearchProgress& progress);
