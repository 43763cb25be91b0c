/*
 * Writes a desktop entry that runs the given paths as one command. Each path is turned into its
 * host form and quoted, and the entry goes through replace_file, so that an earlier launcher stays
 * whole until the new one is ready.
 */
#include "platform/os/launcher.h"

#include "platform/os/drives.h"
#include "platform/os/file.h"
#include "platform/os/host_names.h"

namespace os {
namespace {

// An argument is escaped twice: for its quotes, and again as the value of a key.
std::string exec_word(const std::string& word) {
    std::string quoted = "\"";
    for (const char c : word) {
        // A dollar sign gets two backslashes, of which reading the value leaves one for the
        // quoting; a backslash becomes four. A percent sign is doubled, or it would start a field
        // code.
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += "\\\\";
        if (c == '\\' || c == '%') quoted += c;
        quoted += c == '\n' ? "\\n" : std::string(1, c);
    }
    return quoted + '"';
}

}  // namespace

Status create_launcher(const Launcher& launcher) {
    std::string command;
    for (const std::string& path : launcher.paths) {
        const auto on_host = host_path(path);
        if (!on_host) return on_host.status();
        command += (command.empty() ? "" : " ") + exec_word(*on_host);
    }
    // Left unquoted, as it is a field code and not an argument.
    if (launcher.takes_files) command += " %F";

    if (host::data_home().empty()) return Error::PathNotFound;
    const std::string directory = host::data_home() + "/applications";
    host::make_private_directories(directory);
    // replace_file takes a DOS path, so the host's is turned back into one.
    const auto path = dos_path(host::join(directory, launcher.id + ".desktop"));
    if (!path) return path.status();
    return replace_file(*path, "[Desktop Entry]\nType=Application\nName=" + launcher.name + "\nIcon=" +
                                   launcher.icon + "\nExec=" + command + "\nCategories=Development;\n");
}

}  // namespace os
