// The commands and keys that the user can bind to each other, by name, and the bindings of a first start.
#pragma once

#include <span>
#include <string_view>

struct NamedCommand {
    int id;
    const char* name;
};

struct DefaultKeyBinding {
    const char* key;
    int command;
};

// The first two are in the order in which the Keyboard Assignments dialog lists them.
std::span<const NamedCommand> command_table();
std::span<const char* const> key_name_table();
std::span<const DefaultKeyBinding> default_key_bindings();

// These give null or 0 for what the tables lack. Key names are like "Shift-Ctrl-Page Up".
const char* command_name(int id);
int command_id(std::string_view name);
const char* key_name(int code);
int named_key_code(std::string_view name);
