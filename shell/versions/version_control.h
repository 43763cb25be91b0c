// The operations on one file's archive, by the commands of vc_settings. Files are named by full paths.
// Each operation tells the user when it fails, and then returns false.
#pragma once

#include <optional>
#include <string>

#include "shell/versions/archive.h"

namespace shell {

enum class ArchiveState { Unknown, NoArchive, Unlocked, LockedByMe, LockedByOther };

struct ArchiveStatus {
    ArchiveState state = ArchiveState::Unknown;  // stays so when the information command fails
    ArchiveInfo info;
};

ArchiveStatus get_archive_state(const std::string& file);

// Gets the head revision and locks it.
[[nodiscard]] bool check_out_for_edit(const std::string& file);
// Gives the lock up, and with it the changes in the file, which the user is asked about first.
[[nodiscard]] bool unlock_file(const std::string& file);
[[nodiscard]] bool put_revision(const std::string& file, const std::string& comment);
[[nodiscard]] bool create_archive(const std::string& file, const std::string& comment);
[[nodiscard]] bool delete_revision(const std::string& file, const std::string& revision);
// The path of the report.
std::optional<std::string> collect_differences(const std::string& file);

// A failure shows soon enough, when the file is written or the tools look at it.
void set_writable(const std::string& file, bool writable);

}  // namespace shell
