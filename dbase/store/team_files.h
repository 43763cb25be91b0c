// The names of the team database's files, and the making of new ones where others make them too.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/os/status.h"

namespace dbase {

inline constexpr char kUsersFileName[] = "USERS.DDB";
inline constexpr char kLockExtension[] = "~lk";
inline constexpr char kBackupExtension[] = "bak";
inline constexpr char kProjectExtension[] = "~pr";
inline constexpr char kRecordsExtension[] = "~db";
inline constexpr char kTextsExtension[] = "~fi";

// Whether a user, group, project or sub-project id is fit to be one name in a path and one item in a list.
bool is_plain_name(std::string_view id);
// The same for the name of a file, which may have dots.
bool is_plain_file_name(std::string_view name);

// The path that an id stands for in a directory; BadName unless the id is plain.
os::Result<std::string> path_for_id(std::string_view directory, std::string_view id,
                                    std::string_view extension = {});

// The file appears whole or not at all. Exists when there is one already, which is left alone.
os::Status create_whole_file(std::string_view path, std::string_view contents);

// Tries names from the time ("%08lx" and the extension), then the next numbers that are free, until the claim
// of one succeeds or fails with another error than Exists. Returns the path claimed.
os::Result<std::string> claim_timed_path(std::string_view directory, std::string_view extension,
                                         const std::function<os::Status(const std::string&)>& claim);

// Likewise, but named from the time ("%08lx" and the extension), or from the next number that is free.
// Returns the new path.
os::Result<std::string> create_timed_file(std::string_view directory, std::string_view extension,
                                          std::string_view contents);

}  // namespace dbase
