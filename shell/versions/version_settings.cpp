/*
 * Loads and stores vc_settings, fills in defaults for two tool families and checks that a setup
 * can work. Tables of member pointers drive the loading, storing and checking, so these functions
 * loop over rows instead of naming each setting. The defaults and the check work on the settings
 * object passed in and leave vc_settings alone unless it is that object.
 */
#include "shell/versions/version_settings.h"

#include <span>

#include "platform/os/process.h"
#include "winpp/base/text.h"
#include "winpp/ui/settings.h"

namespace shell {
namespace {

using Settings = VersionControlSettings;

constexpr std::string_view kSection = "Version Control";

// Either a text or a flag.
struct Key {
    const char* name;
    std::string Settings::*text = nullptr;
    bool Settings::*flag = nullptr;
};

// One row both reads and writes a setting. The names are the stored keys, so renaming one loses
// the value saved under it. Flag rows must pass nullptr for the text, as the reader and the writer
// test flag to tell the two kinds apart.
constexpr Key kKeys[] = {
    {"Enable", nullptr, &Settings::enabled},
    {"Username", &Settings::user_name},
    {"Subdir", &Settings::subdirectory},
    {"Get", &Settings::get},
    {"Put", &Settings::put},
    {"Unget", &Settings::unget},
    {"Delrev", &Settings::delete_revision},
    {"Newfile", &Settings::new_archive},
    {"Pathfile", &Settings::path_file},
    {"Pathpattern", &Settings::path_pattern},
    {"Usepathfile", nullptr, &Settings::use_path_file},
    {"Getinfo", &Settings::information},
    {"IsPVCS", nullptr, &Settings::pvcs_rule},
    {"Autolock", nullptr, &Settings::lock_on_load},
    {"Autoput", nullptr, &Settings::put_on_save},
    {"Autonew", nullptr, &Settings::new_on_save},
    {"Autoold", nullptr, &Settings::existing_on_save},
    {"HideDOSbox", nullptr, &Settings::minimize},
    {"Getdiff", &Settings::differences},
};

// A text that must be filled in, with the name that the fault messages show for it.
struct Field {
    const char* name;
    std::string Settings::*text;
};

constexpr Field kNameFields[] = {{"User Name", &Settings::user_name},
                                 {"Archive subddirectory", &Settings::subdirectory}};
constexpr Field kCommandFields[] = {
    {"Get and lock", &Settings::get},
    {"Unlock without change", &Settings::unget},
    {"Put and unlock", &Settings::put},
    {"Place under control", &Settings::new_archive},
    {"Delete revision", &Settings::delete_revision},
    {"Show differences", &Settings::differences},
    {"Retrieve info", &Settings::information},
};
constexpr Field kPathFields[] = {{"Path file", &Settings::path_file},
                                 {"Path pattern", &Settings::path_pattern}};

// A text of blanks alone counts as empty. The result points into one of the constant tables, so it
// stays valid after the call.
const Field* first_empty(std::span<const Field> fields, const Settings& settings) {
    for (const Field& field : fields) {
        if (trim(settings.*field.text).empty()) return &field;
    }
    return nullptr;
}

// A blank command may split into no words, and front() must not be called then.
std::string first_word(const std::string& command) {
    const os::Words words = os::split_command(command);
    return words.empty() ? std::string() : words.front();
}

// With the prefix "p", the delete command becomes "pdel.bat" and the information command
// "pinfo.bat". The callers set the remaining commands themselves.
void use_batch_files(Settings& settings, const std::string& prefix) {
    settings.enabled = true;
    settings.delete_revision = prefix + "del.bat";
    settings.new_archive = prefix + "init.bat";
    settings.information = prefix + "info.bat";
    settings.differences = prefix + "diff.bat";
}

}  // namespace

void read_version_settings() {
    // Starting from the defaults means that a disabled setup leaves no values from an earlier
    // read.
    vc_settings = {};
    if (WLSettings::GetInt("Enable", 0, kSection) == 0) return;
    for (const Key& key : kKeys) {
        if (key.flag) {
            vc_settings.*key.flag = WLSettings::GetInt(key.name, 0, kSection) != 0;
        } else {
            // Only the subdirectory has the shorter limit: a stored "archive" is cut to "arc",
            // while other texts keep up to 63 characters.
            const int longest =
                key.text == &Settings::subdirectory ? Settings::kLongestSubdirectory : Settings::kLongestText;
            vc_settings.*key.text = WLSettings::GetString(key.name, {}, kSection).substr(0, longest);
        }
    }
}

void write_version_settings() {
    // The section goes even when version control is off. The next read then finds no Enable key,
    // takes 0 for it and stays disabled, and the other settings are not kept either.
    WLSettings::DeleteSection(kSection);
    if (!vc_settings.enabled) return;
    for (const Key& key : kKeys) {
        if (key.flag) {
            WLSettings::WriteInt(key.name, vc_settings.*key.flag, kSection);
        } else {
            WLSettings::WriteString(key.name, vc_settings.*key.text, kSection);
        }
    }
}

void use_default_pvcs(Settings& settings) {
    use_batch_files(settings, "p");
    settings.subdirectory = "vcs";
    // The options stay in the command; the archive's name is added when it runs. Only the first
    // word is looked up as a program.
    settings.get = "get -L -Y";
    settings.put = "put -U -Y -M";
    settings.unget = "vcs -U -Y";
    settings.pvcs_rule = true;
}

void use_default_rcs(Settings& settings) {
    use_batch_files(settings, "r");
    // Spelled as RCS's own commands look for it: the directory is made as typed.
    settings.subdirectory = "RCS";
    settings.get = "co -l -f";
    settings.put = "ci -u -f";
    settings.unget = "co -u -f";
    settings.pvcs_rule = false;
}

// Reports one fault at a time, in table order: empty names, empty commands, programs that can't be
// found, then the path file's fields. Testing for empty commands first ensures that the search
// message has a program to name: for "co -l -f" it shows 'co'.
std::optional<std::string> find_setup_fault(const Settings& settings) {
    const Field* empty = first_empty(kNameFields, settings);
    if (!empty) empty = first_empty(kCommandFields, settings);
    if (empty) return format_text("The %s field must not be empty.", empty->name);

    for (const Field& field : kCommandFields) {
        if (find_in_path(settings.*field.text)) continue;
        return format_text("In field %s, can't find '%s' in your PATH. The command must be in your PATH.",
                           field.name, first_word(settings.*field.text).c_str());
    }
    // Here empty is still null, because a field found earlier has already returned. It stays null
    // when no path file is used, and blank path fields are then accepted.
    if (settings.use_path_file) empty = first_empty(kPathFields, settings);
    if (empty)
        return format_text("The %s field must not be empty when Use Path File is checked.", empty->name);
    return std::nullopt;
}

std::optional<std::string> find_in_path(const std::string& command) {
    std::optional<std::string> program = os::find_program(first_word(command));
    // Only an absolute path is accepted: "/usr/bin/co" passes, while a relative "bin/co" counts as
    // not found.
    return program && program->starts_with('/') ? program : std::nullopt;
}

}  // namespace shell
