/*
 * Loads the key map from numbered entries in the settings and writes it back in the same form.
 * Reading stops at the first number without a value, so writing has to count from 0 without gaps.
 */
#include "shell/app/key_settings.h"

#include "windoc/commands/key_assignment.h"
#include "winpp/base/text.h"
#include "winpp/ui/key_map.h"
#include "winpp/ui/settings.h"

namespace shell {
namespace {

constexpr char kSection[] = "KeyAssignment";

std::string entry_key(int number) {
    return kSection + std::to_string(number);
}

}  // namespace

bool read_key_assignments(KeyMap& keys) {
    const os::Result<os::Profile> settings = WLSettings::Read();
    if (!settings) {
        keys = build_default_key_map();
        return false;
    }
    for (int number = 0;; ++number) {
        const std::string value = settings->GetString(kSection, entry_key(number));
        if (value.empty()) break;
        const size_t comma = value.find(',');
        // "65,120" binds key 65 to command 120. An entry without a comma is skipped, but the
        // numbering goes on.
        if (comma != std::string::npos) keys.Add(leading_int(value), leading_int(value.substr(comma + 1)));
    }
    if (keys.Bindings().empty()) keys = build_default_key_map();
    return true;
}

void write_key_assignments(const KeyMap& keys) {
    const SettingsBatch batch;
    // With fewer bindings than last time, the old entries with higher numbers would otherwise be
    // read back.
    WLSettings::DeleteSection(kSection);
    int number = 0;
    for (const auto& [key, command] : keys.Bindings()) {
        WLSettings::WriteString(entry_key(number++), format_text("%d,%d", key, command), kSection);
    }
}

}  // namespace shell
