// Version Control Status: a file's revision and lock, with a button for each thing that can be done next.
#pragma once

#include <string>

namespace shell {

void show_version_status(const std::string& file);

}  // namespace shell
