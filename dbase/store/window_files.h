// The files behind a sub-project's query and in-tray windows, in the program's own directory.
#pragma once

#include <string>
#include <string_view>

#include "dbase/store/user_records.h"
#include "platform/os/status.h"

namespace dbase {

inline constexpr char kQueryWindowExtension[] = "qry";
inline constexpr char kInTrayExtension[] = "itr";

// "PROJECT:SUB", by which window files and saved setups name their sub-project.
std::string sub_project_key(const std::string& project_id, const std::string& sub_project_id);

// BadName unless both ids are plain.
os::Result<std::string> window_file_path(std::string_view project_id, std::string_view sub_project_id,
                                         std::string_view extension);

// Returns the file's path, having made it with its three header lines when it was missing.
os::Result<std::string> ensure_window_file(const std::string& project_id, const std::string& sub_project_id,
                                           int sub_project, std::string_view extension);

}  // namespace dbase
