// Runs one of the image's scripts behind a "Please wait" box.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace install {

// In the script's own directory. True when it ran to its end with status 0.
[[nodiscard]] bool run_and_wait(const std::string& script, const char* caption);
// Runs the scripts one after the other behind one box, while each ends with status 0. Gives how many did.
std::size_t run_all_and_wait(const std::vector<std::string>& scripts, const char* caption);

}  // namespace install
