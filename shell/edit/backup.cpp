#include "shell/edit/backup.h"

#include "platform/os/directory.h"
#include "platform/os/file.h"
#include "winpp/base/path.h"

namespace shell {

bool is_read_only(const std::string& path) {
    const os::Status opened = os::File::Open(path, {os::Access::Write}).status();
    return !opened && !opened.IsMissing();
}

os::Status make_backup(const std::string& path) {
    const auto file = os::file_info(path);
    if (!file) return file.status().IsMissing() ? os::Status() : file.status();

    const std::string backup = set_extension(path, "bak");
    if (const auto old = os::file_info(backup); old && old->id == file->id) return {};
    // The old backup goes only as the new one takes its place, so a save killed at any moment leaves one.
    return os::copy_to_new_file(path, backup);
}

}  // namespace shell
