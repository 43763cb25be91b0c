// Ordered lists of directories or files, free of duplicates whatever their case, and the search along them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace checker {

using DirList = std::vector<std::string>;

bool dir_list_contains(const DirList& list, std::string_view name);

// Appends the name unless it is there already.
void dir_list_add(DirList& list, std::string_view name);

// Looks for a file in the base directory, then in each directory of the list (a relative one counts from
// the base directory). Gives its full path in lower case.
std::optional<std::string> find_in_dir_list(const DirList& list, std::string_view name,
                                            std::string_view base_directory);

}  // namespace checker
