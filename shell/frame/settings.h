// The workbench's settings, between the INI file and the parts of the program that own them.
#pragma once

namespace shell {

struct WorkbenchSettings {
    bool backup = true;
    bool autonew = false;
    bool restore_session = false;
    bool bar_enabled = true;
    int autosave_minutes = 1;  // 0: never
    // The editor defaults are written back only after "Save as Default".
    bool editor_defaults_changed = false;
};

inline WorkbenchSettings workbench_settings;

// The switch /P: print the document, then close.
enum class PrintMode { Off, Pending, Done };
inline PrintMode print_mode = PrintMode::Off;

void read_settings();
void write_settings();

}  // namespace shell
