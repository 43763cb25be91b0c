// The dialog in which a directory is typed or browsed to.
#pragma once

#include <string>

class WLWin;

namespace shell {

// `item_name` says what the directory is for. A relative path, going in or coming out, counts from the base
// directory. False, with the path unchanged, when cancelled.
bool pick_directory(WLWin& parent, const std::string& item_name, const std::string& base_directory,
                    std::string& path);

}  // namespace shell
