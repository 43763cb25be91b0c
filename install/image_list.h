// install.ini, the list of the image's files: "source name,destination name,progress units" on each line.
#pragma once

#include <string>
#include <vector>

#include "install/setup.h"

namespace install {

constexpr int kWholeProgress = 10000;

struct ImageEntry {
    std::string source;
    std::string destination;
    int units = 0;
};

// BadName when a name is not a plain file name.
os::Result<std::vector<ImageEntry>> read_image_list(const std::string& path);

// Overwrites a read-only file, and asks before it overwrites a newer one; declining skips the file.
os::Status install_file(const Setup& setup, const ImageEntry& entry);

}  // namespace install
