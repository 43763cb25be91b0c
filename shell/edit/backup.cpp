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
    if (const auto old = os::file_info(backup)) {
        if (old->id == file->id) return {};
        if (old->is_read_only) {
            if (const os::Status writable = os::set_read_only(backup, false); !writable) return writable;
        }
        if (const os::Status removed = os::remove_file(backup); !removed) return removed;
    }
    return os::copy_file(path, backup);
}

}  // namespace shell
