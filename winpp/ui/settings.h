// The program's settings: one INI file beside the program, named after it. A missing key, or a file that
// can't be read, gives the default; a file that can't be written is put up with in silence.
#pragma once

#include <string>
#include <string_view>

#include "platform/os/profile.h"
#include "winpp/base/string_array.h"

// The settings side of WLApp, usable without an application object. An empty section is the default one.
class WLSettings {
public:
    // The program's base name.
    static std::string SectionName();
    static std::string IniPath();

    static int GetInt(std::string_view key, int fallback, std::string_view section = {});
    static std::string GetString(std::string_view key, std::string_view fallback = {},
                                 std::string_view section = {});
    static void WriteInt(std::string_view key, int value, std::string_view section = {});
    static void WriteString(std::string_view key, std::string_view text, std::string_view section = {});
    static void DeleteSection(std::string_view section);

    // The whole file as it is now, or as the batch that is running holds it.
    static os::Result<os::Profile> Read();
};

// While one exists, settings are read from and written to memory; they reach the file in one piece when it
// ends. Put one around any long run of reads or writes.
class SettingsBatch {
public:
    SettingsBatch() : batch_(WLSettings::IniPath()) {}
    ~SettingsBatch();

private:
    os::ProfileBatch batch_;
};

// The keys "name0", "name1" ... of the section of that name. Reading appends, and skips empty values.
// False when the file could not be read.
bool read_numbered_list(StringArray& list, size_t capacity, std::string_view name);
void write_numbered_list(const StringArray& list, std::string_view name);

// One key of the default section, holding "a;b;c". Reading appends, up to the first empty item.
// False when the file could not be read.
bool read_joined_list(StringArray& list, std::string_view key);
void write_joined_list(const StringArray& list, std::string_view key);
