// The user's key assignments in the settings: "KeyAssignment0=key code,command id" and so on.
#pragma once

class KeyMap;

namespace shell {

// The default bindings when the settings hold none. False, with the defaults, when the settings could not be
// read: then they are not to be written back, or the user's own assignments would be lost.
[[nodiscard]] bool read_key_assignments(KeyMap& keys);
void write_key_assignments(const KeyMap& keys);

}  // namespace shell
