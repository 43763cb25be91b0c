/*
 * Stores document classes and their extensions in profile files, with the database's keys in one
 * section. Both setters go through update, which loads the file and saves it only when a value
 * changes, while a lookup loads it afresh.
 */
#include "platform/os/registration.h"

#include "platform/os/ascii.h"
#include "platform/os/profile.h"

namespace os {
namespace {

constexpr char kDatabasePath[] = "C:\\WINDOWS\\REG.DAT";
constexpr char kRootKey[] = "HKEY_CLASSES_ROOT";

// Every start of the workbench registers the same values again, which should not cost a write.
Status update(std::string_view path, std::string_view section, std::string_view key, std::string_view value) {
    Result<Profile> profile = Profile::Load(path);
    // Going on after a failed load would save a profile holding little but the new key.
    if (!profile) return profile.status();
    // A missing key equals no value, so even an empty one is written the first time.
    if (profile->Find(section, key) == value) return {};
    profile->Set(section, key, value);
    return profile->Save(path);
}

}  // namespace

std::optional<std::string> class_key_value(std::string_view key) {
    return Profile::Load(kDatabasePath).value_or({}).Find(kRootKey, key);
}

Status set_class_key(std::string_view key, std::string_view value) {
    return update(kDatabasePath, kRootKey, key, value);
}

Status associate_extension(std::string_view extension, std::string_view document_class,
                           std::string_view program) {
    const Status registered = set_class_key("." + to_upper(extension), document_class);
    // For "c" and "EDIT.EXE" the database key is ".C" and this is "EDIT.EXE ^.c".
    const std::string command = std::string(program) + " ^." + std::string(extension);
    const Status listed = update(kWinIniPath, "Extensions", extension, command);
    // Both writes have been tried by now; if both failed, the database's error is returned.
    return registered ? listed : registered;
}

}  // namespace os
