// Where something stands in the text being checked.
#pragma once

#include <cstdint>
#include <string>

namespace checker {

// Decides which switch lets a file's warnings through.
enum class HeaderClass : std::uint8_t { Source, UserHeader, SystemHeader };

// A file that the current module has read. It lives as long as the module.
struct SourceFile {
    std::string path;          // full, lower case
    std::string display_name;  // relative to the base directory, lower case
    bool is_system = false;    // found in a global include directory
    HeaderClass header_class = HeaderClass::Source;
};

struct SourcePlace {
    int line = 0;           // as messages show it: #line changes it
    int physical_line = 0;  // where an editor finds it
    int column = 0;         // from 1; 0 for none
};

// A place that is kept for later: by then the reader may be in another file.
struct FilePlace {
    const SourceFile* file = nullptr;
    SourcePlace place;
};

}  // namespace checker
