// Runs outside programs through the redirector, while the workbench's windows stay alive.
#pragma once

#include <string>

#include "platform/os/command_words.h"

namespace shell {

struct ToolCommand {
    os::Words words;         // the redirector's arguments: its own options, then the command
    std::string directory;   // the current one serves when this can't be entered
    bool minimized = false;  // keeps the output off the terminal that started the workbench
};

// The result of a command that could not be started, was killed, or took too long.
constexpr int kSpawnFailed = -1;

// True, with the user told, when the redirector is missing.
bool check_redirector();

// Starts the command and leaves it to itself.
void start_in_background(const ToolCommand& command);

// Waits for the command and returns its exit status. The caller keeps the user from giving commands
// meanwhile.
[[nodiscard]] int win_spawn(const ToolCommand& command);

// The same behind the modal "Running" dialog.
[[nodiscard]] int run_in_dos_dialog(const std::string& title, const ToolCommand& command);

// Removes what an earlier command left at the path; false when it is still there.
[[nodiscard]] bool remove_old_output(const std::string& path);

// The last name of the path as the host spells it.
std::string host_file_name(const std::string& path);

}  // namespace shell
