// The running program and its environment, with paths in DOS form.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace os {

// The running program, such as "Z:\opt\dovik\DOVIKW.EXE". Empty when no DOS path leads to it.
std::string program_path();
std::string program_directory();
// Lets a test give the program a directory of its own.
void set_program_path(std::string_view path);

// The variable as the host has it.
std::optional<std::string> environment_variable(std::string_view name);

// TEMP, else TMP, else "C:\TEMP".
std::string temp_directory();

// Ends the process at once: no destructor runs.
[[noreturn]] void exit_program(int code);

}  // namespace os
