/*
 * Checks names before they go into a path, and creates files where other workstations create
 * theirs. New contents are written in full to a pending file in the target's directory and only
 * then given their name, so a failed write leaves nothing partial under that name. For timed names
 * the claim decides who gets a number, and the search for free ones only saves attempts.
 */
#include "dbase/store/team_files.h"

#include <algorithm>
#include <functional>

#include "platform/os/clock.h"
#include "platform/os/directory.h"
#include "platform/os/file.h"
#include "winpp/base/path.h"
#include "winpp/base/text.h"

namespace dbase {
namespace {

std::string timed_path(std::string_view directory, std::string_view extension, std::uint32_t number) {
    return join_path(directory, format_text("%08lx", static_cast<unsigned long>(number)), extension);
}

// A number from `number` on that no file of the directory has.
std::uint32_t skip_taken_numbers(std::string_view directory, std::string_view extension,
                                 std::uint32_t number) {
    // Doubling the step finds the end of a long run of files in a few looks; a gap inside it may be missed.
    for (std::uint32_t step = 1; step > 0;) {
        // With 100 to 104 taken and a start at 100, the looks at 100 and 102 move on to 103, 106
        // is free, 104 moves on to 105, and 108, 106 and 105 are free, so 105 is returned. Halving
        // ends the loop only after a look at `number` itself.
        if (os::file_info(timed_path(directory, extension, number + step - 1))) {
            number += step;
            step *= 2;
        } else {
            step /= 2;
        }
    }
    return number;
}

// Only the directory of the name matters to a file that is committed as a new one.
os::Result<os::Replacement> write_unnamed(std::string_view directory, std::string_view contents) {
    os::Result<os::Replacement> pending = os::Replacement::Begin(join_path(directory, "new.~tp"));
    if (!pending) return pending;
    if (const os::Status written = pending->file().Write(contents); !written) return written;
    return pending;
}

}  // namespace

bool is_plain_name(std::string_view id) {
    // Stricter than for a file name: "a.b" passes there but not here.
    return is_plain_file_name(id) && id.find_first_of(".,") == std::string_view::npos && trim(id) == id;
}

bool is_plain_file_name(std::string_view name) {
    // Unsigned, or characters from 128 up could be negative and count as control characters.
    const auto is_control = [](unsigned char c) { return c < ' '; };
    // This also refuses an empty name, and one of dots and spaces alone.
    return name.find_first_not_of(". ") != std::string_view::npos &&
           name.find("..") == std::string_view::npos &&
           name.find_first_of("\\/:*?\"<>|") == std::string_view::npos &&
           std::ranges::none_of(name, is_control);
}

os::Result<std::string> path_for_id(std::string_view directory, std::string_view id,
                                    std::string_view extension) {
    if (directory.empty()) return os::Error::PathNotFound;
    if (!is_plain_name(id)) return os::Error::BadName;
    return join_path(directory, id, extension);
}

os::Status create_whole_file(std::string_view path, std::string_view contents) {
    // Saves writing contents that can't be committed; a file that turns up later is left to
    // CommitAsNew.
    if (os::file_info(path)) return os::Error::Exists;
    os::Result<os::Replacement> pending = write_unnamed(directory_part(canonical_path(path)), contents);
    return pending ? pending->CommitAsNew(path) : pending.status();
}

os::Result<std::string> claim_timed_path(std::string_view directory, std::string_view extension,
                                         const std::function<os::Status(const std::string&)>& claim) {
    // The time itself is tried without a look. The claim may run many times, so one that fails
    // with Exists must be repeatable.
    for (auto number = static_cast<std::uint32_t>(os::now());;
         number = skip_taken_numbers(directory, extension, number + 1)) {
        const std::string path = timed_path(directory, extension, number);
        const os::Status status = claim(path);
        if (status) return path;
        if (status.error() != os::Error::Exists) return status;
    }
}

os::Result<std::string> create_timed_file(std::string_view directory, std::string_view extension,
                                          std::string_view contents) {
    os::Result<os::Replacement> pending = write_unnamed(directory, contents);
    if (!pending) return pending.status();
    // The contents are written once, and only the naming is repeated.
    return claim_timed_path(directory, extension,
                            [&](const std::string& path) { return pending->CommitAsNew(path); });
}

}  // namespace dbase
