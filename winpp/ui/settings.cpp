/*
 * Reads and writes the program's INI settings, one value at a time or as whole lists. A numbered
 * list has a section to itself, while a joined list is a single key of the default section. The
 * list readers take one snapshot of the file through Read, so they can tell an unreadable file
 * from an empty list. Writes report nothing to the caller.
 */
#include "winpp/ui/settings.h"

#include <new>

#include "platform/os/environment.h"
#include "winpp/base/joined_list.h"
#include "winpp/base/path.h"

namespace {

constexpr size_t kMaxSectionName = 17;

std::string section_or_default(std::string_view section) {
    return section.empty() ? WLSettings::SectionName() : std::string(section);
}

std::string numbered_key(std::string_view name, size_t number) {
    return std::string(name) + std::to_string(number);
}

// The program may be installed where its user can't write; it must still run, and end, without complaint.
// Memory that runs out is one more failed write: settings are written as windows close, and from
// destructors, where the failure could end nothing but the program.
template <class Write>
void put_up_with(Write write) {
    try {
        // Only running out of memory is caught; any other exception goes on to the caller.
        static_cast<void>(write());
    } catch (const std::bad_alloc&) {
    }
}

}  // namespace

std::string WLSettings::SectionName() {
    // A program name of 20 characters gives a section of its first 17; IniPath does not shorten
    // the name.
    return base_name(os::program_path()).substr(0, kMaxSectionName);
}

std::string WLSettings::IniPath() {
    return set_extension(os::program_path(), "ini");
}

int WLSettings::GetInt(std::string_view key, int fallback, std::string_view section) {
    return os::get_profile_int(IniPath(), section_or_default(section), key, fallback);
}

std::string WLSettings::GetString(std::string_view key, std::string_view fallback, std::string_view section) {
    return os::get_profile_string(IniPath(), section_or_default(section), key, fallback);
}

void WLSettings::WriteInt(std::string_view key, int value, std::string_view section) {
    WriteString(key, std::to_string(value), section);
}

void WLSettings::WriteString(std::string_view key, std::string_view text, std::string_view section) {
    // The path and section name are built inside the lambda, so that running out of memory there
    // is put up with too.
    put_up_with([&] { return os::write_profile_string(IniPath(), section_or_default(section), key, text); });
}

void WLSettings::DeleteSection(std::string_view section) {
    put_up_with([&] { return os::remove_profile_section(IniPath(), section_or_default(section)); });
}

os::Result<os::Profile> WLSettings::Read() {
    // A batch that could not read the file answers for it, so that what is read under it agrees.
    if (const os::Result<os::Profile>* pending = os::ProfileBatch::Pending(IniPath())) return *pending;
    return os::Profile::Load(IniPath());
}

SettingsBatch::~SettingsBatch() {
    put_up_with([this] { return batch_.Commit(); });
}

bool read_numbered_list(StringArray& list, size_t capacity, std::string_view name) {
    if (name.empty()) return true;
    const os::Result<os::Profile> settings = WLSettings::Read();
    if (!settings) return false;
    // A gap does not end the list: with name0 and name2 set and name1 missing, both values are
    // added.
    for (size_t i = 0; i < capacity; ++i) {
        std::string value = settings->GetString(name, numbered_key(name, i));
        if (!value.empty()) list.Add(std::move(value));
    }
    return true;
}

void write_numbered_list(const StringArray& list, std::string_view name) {
    // With an empty name, DeleteSection would fall back on the default section and remove the
    // program's other settings.
    if (name.empty()) return;
    const SettingsBatch batch;
    // Old keys must go first: two items written over five would otherwise leave name2 to name4 to
    // be read back.
    WLSettings::DeleteSection(name);
    for (size_t i = 0; i < list.Count(); ++i)
        WLSettings::WriteString(numbered_key(name, i), list[i], name);
}

bool read_joined_list(StringArray& list, std::string_view key) {
    const os::Result<os::Profile> settings = WLSettings::Read();
    if (!settings) return false;
    // The profile takes the section before the key, unlike WLSettings::GetString, which takes the
    // key first.
    const std::string value = settings->GetString(WLSettings::SectionName(), key);
    std::string_view rest = value;
    for (std::string item = next_token(rest, ";"); !item.empty(); item = next_token(rest, ";"))
        list.Add(item);
    return true;
}

void write_joined_list(const StringArray& list, std::string_view key) {
    JoinedList joined;
    for (const std::string& item : list)
        joined_list_append(joined, item);
    WLSettings::WriteString(key, joined);
}
