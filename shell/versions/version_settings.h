// How the workbench drives the user's version-control tools.
#pragma once

#include <optional>
#include <string>

namespace shell {

struct VersionControlSettings {
    static constexpr int kLongestSubdirectory = 3;
    static constexpr int kLongestText = 63;

    bool enabled = false;
    std::string user_name;     // as the tools record it in a lock
    std::string subdirectory;  // of the working file's directory; holds the archives
    bool pvcs_rule = false;    // the archive of MAIN.C is MAIN.C_v

    // Commands, to which the workbench adds the arguments.
    std::string get;
    std::string put;
    std::string unget;
    std::string delete_revision;
    std::string new_archive;
    std::string information;
    std::string differences;
    bool minimize = false;

    // A line of this file, found by its beginning, may name another directory for the archives.
    bool use_path_file = false;
    std::string path_file;
    std::string path_pattern;

    bool lock_on_load = false;
    bool put_on_save = false;
    bool new_on_save = false;
    bool existing_on_save = false;

    bool operator==(const VersionControlSettings&) const = default;
};

inline VersionControlSettings vc_settings;

void read_version_settings();
void write_version_settings();

// Each leaves the user's name and the path file as they are.
void use_default_pvcs(VersionControlSettings& settings);
void use_default_rcs(VersionControlSettings& settings);

// The first thing that keeps the settings from working, in words for the user.
std::optional<std::string> find_setup_fault(const VersionControlSettings& settings);

// The host's path of the program that a command begins with. The working file's directory is never searched.
std::optional<std::string> find_in_path(const std::string& command);

}  // namespace shell
