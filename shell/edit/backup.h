// What happens to a file before it is saved over.
#pragma once

#include <string>

#include "platform/os/status.h"

namespace shell {

// The file exists and can't be opened for writing.
bool is_read_only(const std::string& path);

// Keeps the file's present contents under the extension "bak". It is copied, not renamed, so that it stays
// where it is, with its permissions and links, should the save fail. Does nothing for a missing file, or
// one that is its own backup.
os::Status make_backup(const std::string& path);

}  // namespace shell
