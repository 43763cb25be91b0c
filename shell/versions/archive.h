// Where a working file's archive lies, and what the tools' report on it says.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/versions/version_settings.h"

namespace shell {

// By the path control file if that is in use and has a matching line, else in the archive subdirectory.
// Named by the PVCS rule, or else as RCS names it: the file's name and ",v".
std::string archive_path(const VersionControlSettings& settings, const std::string& file);
// The archive that exists, looked for as RCS looks: in the subdirectory, then (for RCS) beside the file, and
// then where the path control file says; else where a new one goes. An RCS archive named like the file,
// without ",v", is taken when it exists and the other doesn't, except the working file itself.
std::string find_archive_path(const VersionControlSettings& settings, const std::string& file);
bool archive_exists(const VersionControlSettings& settings, const std::string& file);

// The contents of versinfo.log.
struct ArchiveInfo {
    std::vector<std::string> lines;
    std::string head_revision;  // such as "1.3"
    std::string locker;         // in upper case; empty when it is not locked
};

ArchiveInfo parse_archive_info(std::string_view report);

// Whether an earlier revision would be left if the head were deleted.
bool has_earlier_revision(const VersionControlSettings& settings, std::string_view head_revision);

}  // namespace shell
