// The Attach Files dialog, as far as messages and problem records have it in common.
#pragma once

#include <optional>
#include <string>

#include "platform/ui/dialog_template.h"

namespace dbase {

inline constexpr int kIdAttachedFiles = 1175;
inline constexpr int kIdAddFile = 1176;
// Removes a message's file, and copies a record's.
inline constexpr int kIdFileAction = 1177;

extern const ui::DialogTemplate kAttachDialog;

std::optional<std::string> choose_file_to_attach();

}  // namespace dbase
