/*
 * Reads the list of the image's files and installs single entries from it. Reading refuses the
 * whole list at the first name that is not plain, so the names joined to the source and install
 * directories carry no path of their own. Installing gives the copy the source's modification
 * time, which a later installation compares to decide whether to ask.
 */
#include "install/image_list.h"

#include <algorithm>

#include "platform/os/directory.h"
#include "winpp/base/file.h"
#include "winpp/base/joined_list.h"
#include "winpp/base/path.h"
#include "winpp/base/text.h"

namespace install {
namespace {

// The first test refuses an empty name as well as "." and "..", because none of them has a
// character other than a dot. The second refuses separators and drive colons.
bool is_plain_name(const std::string& name) {
    return name.find_first_not_of('.') != std::string::npos &&
           name.find_first_of("\\/:") == std::string::npos;
}

}  // namespace

os::Result<std::vector<ImageEntry>> read_image_list(const std::string& path) {
    FileBuff file;
    if (const os::Status opened = file.Open(path); !opened) return opened;
    std::vector<ImageEntry> entries;
    for (std::string line; file.GetLine(line);) {
        // Blank lines and others with fewer than two commas are skipped without an error.
        if (std::ranges::count(line, ',') < 2) continue;
        std::string_view cursor = line;
        // Braces evaluate their items from left to right, so the cursor moves through the fields
        // in order: "a.ex_,a.exe,250" gives source, destination and 250 units.
        ImageEntry entry{next_token(cursor, ","), next_token(cursor, ","),
                         std::clamp(leading_int(cursor), 0, kWholeProgress)};
        if (!is_plain_name(entry.source) || !is_plain_name(entry.destination)) return os::Error::BadName;
        entries.push_back(std::move(entry));
    }
    if (!file.status()) return file.status();
    return entries;
}

os::Status install_file(const Setup& setup, const ImageEntry& entry) {
    const std::string from = join_path(setup.source_directory, entry.source);
    const std::string to = join_path(setup.install_directory, entry.destination);
    const auto source = os::file_info(from);
    if (!source) return source.status();

    // With no installed file to look at, the question and the attribute change are both skipped.
    if (const auto installed = os::file_info(to)) {
        if (source->modified < installed->modified &&
            !ask(format_text("The file %s is older than the one currently installed. Overwrite it anyway?",
                             entry.destination.c_str()),
                 kNoByDefault)) {
            // Declining counts as success, so the copying goes on with the next entry.
            return {};
        }
        if (const os::Status writable = os::set_read_only(to, false); !writable) return writable;
    }
    if (const os::Status copied = os::copy_file(from, to); !copied) return copied;
    return os::set_modified_time(to, source->modified);
}

}  // namespace install
