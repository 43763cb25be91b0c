// Profile (INI) files: "[section]" lines, "key=value" lines and ';' comments. Sections and keys ignore
// case. Lines that are not understood are kept as they are.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/status.h"

namespace os {

class Profile {
public:
    Profile() = default;
    explicit Profile(std::string_view text);

    // A missing file is an empty profile; one that can't be read is a failure.
    static Result<Profile> Load(std::string_view path);
    Status Save(std::string_view path) const;

    // Without the blanks, and then one pair of quotes, around it.
    std::optional<std::string> Find(std::string_view section, std::string_view key) const;
    std::string GetString(std::string_view section, std::string_view key,
                          std::string_view fallback = {}) const;
    // The fallback for a missing or empty value; 0 for one that is no number.
    int GetInt(std::string_view section, std::string_view key, int fallback) const;
    std::vector<std::string> Keys(std::string_view section) const;

    // Find gives the value back exactly, except that line ends become blanks.
    void Set(std::string_view section, std::string_view key, std::string_view value);
    void RemoveSection(std::string_view section);

    std::string Text() const;

private:
    struct Section {
        std::string name;
        std::vector<std::string> lines;  // the heading first; the section before all headings has none
    };
    const Section* FindSection(std::string_view name) const;
    Section* FindSection(std::string_view name);

    std::vector<Section> sections_;
};

// Single settings, straight from and to the file. A file that can't be read gives the fallback.
std::string get_profile_string(std::string_view path, std::string_view section, std::string_view key,
                               std::string_view fallback = {});
int get_profile_int(std::string_view path, std::string_view section, std::string_view key, int fallback);
std::vector<std::string> get_profile_keys(std::string_view path, std::string_view section);
Status write_profile_string(std::string_view path, std::string_view section, std::string_view key,
                            std::string_view value);
Status remove_profile_section(std::string_view path, std::string_view section);

// While one exists, the single-setting functions work on a copy of its file in memory, so that many
// settings cost one write, and a crash leaves all of them old or all new. Without Commit they are lost.
class ProfileBatch {
public:
    explicit ProfileBatch(std::string_view path);
    ProfileBatch(const ProfileBatch&) = delete;
    ~ProfileBatch();

    Status Commit();

    // The copy of the file's outermost batch, or null.
    static Result<Profile>* Pending(std::string_view path);

private:
    std::string path_;
    Result<Profile> profile_;
    ProfileBatch* outer_;
};

constexpr char kWindowsDirectory[] = "C:\\WINDOWS";
constexpr char kSystemDirectory[] = "C:\\WINDOWS\\SYSTEM";
constexpr char kWinIniPath[] = "C:\\WINDOWS\\WIN.INI";

}  // namespace os
