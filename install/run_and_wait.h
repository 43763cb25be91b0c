// Runs one of the image's scripts behind a "Please wait" box.
#pragma once

#include <string>

namespace install {

// In the script's own directory. True when it ran to its end with status 0.
[[nodiscard]] bool run_and_wait(const std::string& script, const char* caption);

}  // namespace install
