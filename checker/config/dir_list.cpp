/*
 * Keeps names in a list without duplicates, comparing them without regard to case and keeping the
 * first spelling, and walks such a list in order to find a file.
 */
#include "checker/config/dir_list.h"

#include <algorithm>

#include "winpp/base/file.h"
#include "winpp/base/path.h"
#include "winpp/base/text.h"

namespace checker {

bool dir_list_contains(const DirList& list, std::string_view name) {
    return std::ranges::any_of(list,
                               [&](const std::string& entry) { return equal_ignoring_case(entry, name); });
}

void dir_list_add(DirList& list, std::string_view name) {
    if (!dir_list_contains(list, name)) list.emplace_back(name);
}

std::optional<std::string> find_in_dir_list(const DirList& list, std::string_view name,
                                            std::string_view base_directory) {
    std::string path = to_lower(make_full_path(name, base_directory));
    if (file_exists(path)) return path;
    // The first hit ends the search, so where two directories hold the same file name the earlier
    // entry wins.
    for (const std::string& directory : list) {
        path = to_lower(join_path(canonical_path(make_full_path(directory, base_directory)), name));
        if (file_exists(path)) return path;
    }
    return std::nullopt;
}

}  // namespace checker
