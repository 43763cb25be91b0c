// Drives, the current directory, and the conversion between DOS paths and the host's.
//
// Z: is the host's root and C: the workstation's private directory; DOVIK_DRIVE_<letter> sets or adds a
// drive. Every function of this layer takes DOS paths, absolute or not, with '\' or '/', in any case.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/os/status.h"

namespace os {

constexpr size_t kMaxPath = 127;

bool has_drive_prefix(std::string_view path);

// The letters of the drives that exist, in order: "CZ".
std::string drive_letters();

// Reads the drives from the environment again and returns to the host's current directory.
void reload_drives();

// "C:\SRC", or "C:\" at a root.
std::string current_directory();
// Makes the directory and its drive current. The host process's own directory never changes.
Status set_current_directory(std::string_view path);

// The absolute form, without "." and "..", its names spelled as given. The disk is not consulted.
Result<std::string> full_path(std::string_view path);

// The host's path of the file. Names that don't exist yet come out in lower case.
Result<std::string> host_path(std::string_view path);

// Names the directory where other people write, such as a team's, asked for on every call; empty for none.
// Below it no call of this layer follows a symbolic link: a name that is one, or that leads through one,
// is refused with Error::SymbolicLink, so that nobody can send another's writes to a file of their choice.
// The directory itself may be a link, being the user's own choice.
void set_shared_directory(std::function<std::string()> directory);

// The DOS path of a host path. Refused when it is too long or would lead back to another file.
Result<std::string> dos_path(std::string_view host_path);

// Whether a command-line word that begins with '/' is a host path rather than a switch.
bool is_host_path(std::string_view argument);

// The full DOS path of a file that the user named from outside, in either the host's or DOS notation.
Result<std::string> path_from_argument(std::string_view argument);

}  // namespace os
